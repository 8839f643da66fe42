// The archive holds every file start-up checks, with the sizes compiled into the game, and
// every file the loaders of each board size read.

#include "data_archive.h"

#include "app/required_files.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <vector>

using namespace datatest;

TEST(DataArchive, HoldsEveryRequiredFileWithTheCompiledSize) {
    const auto& table = morvik::requiredFiles();
    EXPECT_EQ(table.size(), 123u);
    for (const auto& [path, size] : table) {
        const std::string* bytes = findNoCase(archive(), path);
        ASSERT_NE(bytes, nullptr) << path;
        EXPECT_GT(bytes->size(), 0u) << path << " is empty, which the check would accept unseen";
        EXPECT_EQ(bytes->size(), size) << path;
    }
}

TEST(DataArchive, EverySizeFolderHoldsWhatItsLoadersRead) {
    for (int n : kBoardSizes) {
        const std::string dir = "MV" + std::to_string(n) + "/";
        std::vector<std::string> names{"boje.dat", "prozori-shaped.dat", "t1.png", "yyng.png", "bar.png",
                                       "hidden.png", "button_over.png", "button_selected.png", "background.png"};
        for (int k = 0; k <= 4; ++k) names.push_back("mark" + std::to_string(k) + ".png");
        for (int v = 1; v <= n + 1; ++v) names.push_back(std::to_string(v) + ".png");
        for (const auto& name : names) EXPECT_TRUE(archive().count(dir + name)) << dir + name;
        // The cell pictures are read as an unbroken run: one more would be taken as a value.
        EXPECT_FALSE(archive().count(dir + std::to_string(n + 2) + ".png")) << dir;
    }
}

TEST(DataArchive, CommonFilesUseTheLoadersSpelling) {
    // Loaders on a case-sensitive file system open these exact names.
    for (const char* name :
         {"font.png", "EQ0.png", "EQ1.png", "ZenEQ0.png", "ZenEQ1.png", "menuBG0.png", "menuBG1.png", "stat.png",
          "stat-reset.png", "bonus.png", "tour-bonus.png", "tour-bonus-total.png", "MatrixMenu.png", "hintarrow.png",
          "hint-yy-double.png", "hint-yy-click.png", "hint-schedule.png", "hint-Success.png", "cross.png",
          "hint-over.png", "hint-selected.png", "hintBG.png", "undo0.png", "undo1.png", "redo0.png", "Redo1.png",
          "setup.png", "CheckBoxOn.png", "CheckBoxOver.png", "welcome.png", "start.png", "exit.png", "newgame.png",
          "newgameover.png", "lastgame.png", "lastgameover.png", "www.png", "wwwOver.png", "friend.png",
          "friendOver.png", "MV-start.png", "MV-end.png", "prozori-start.dat", "prozori-end.dat", "music.ogg",
          "intro.avi", "Help/GeneralHelp/help1.png", "Help/GeneralHelp/help7.png", "Help/ContextHelp/help51.png"})
        EXPECT_NE(findNoCase(archive(), name), nullptr) << name;
    EXPECT_TRUE(archive().count("font.png"));
    EXPECT_TRUE(archive().count("MatrixMenu.png"));
    EXPECT_TRUE(archive().count("Help/GeneralHelp/help1.png"));
    for (const char* badge : {"3b", "3h", "3f", "3z", "5b", "5h", "5f", "5z", "7b", "7h", "7f", "7z", "3T", "5T",
                              "7T", "bT", "hT", "fT", "zT"})
        EXPECT_TRUE(archive().count(std::string(badge) + ".png")) << badge;
}

TEST(DataArchive, SizesWithoutAChoiceButtonHaveTheirOwnBadges) {
    // The game badge shows the size being played; these sizes are reached from the menu and the
    // keys. They are not required files: the game falls back to the size-3 picture without them.
    const wxImage model = loadPicture(archive().at("3b.png"));
    ASSERT_TRUE(model.IsOk());
    for (const char* size : {"11", "13"})
        for (const char* kind : {"b", "h", "f", "z", "T"}) {
            const std::string name = std::string(size) + kind + ".png";
            ASSERT_TRUE(archive().count(name)) << name;
            const wxImage badge = loadPicture(archive().at(name));
            ASSERT_TRUE(badge.IsOk()) << name;
            EXPECT_TRUE(badge.HasAlpha()) << name << " would fail its RGBA upload";
            EXPECT_EQ(badge.GetWidth(), model.GetWidth()) << name;
            EXPECT_EQ(badge.GetHeight(), model.GetHeight()) << name;
            EXPECT_NE(archive().at(name), archive().at(std::string("3") + kind + ".png")) << name << " shows size 3";
        }
}

TEST(DataArchive, HelpPagesRunWithoutGapsAndStopAtTheLast) {
    // Page turning tests the neighbour's file, so the run must be unbroken and end.
    for (int p = 1; p <= 7; ++p)
        EXPECT_TRUE(archive().count("Help/GeneralHelp/help" + std::to_string(p) + ".png")) << p;
    EXPECT_FALSE(archive().count("Help/GeneralHelp/help0.png"));
    EXPECT_FALSE(archive().count("Help/GeneralHelp/help8.png"));
    EXPECT_FALSE(archive().count("Help/ContextHelp/help50.png"));
    EXPECT_FALSE(archive().count("Help/ContextHelp/help52.png"));
    for (const char* book : {"GeneralHelp", "ContextHelp"})
        for (const char* button : {"prev.png", "next.png", "exit.png"})
            EXPECT_TRUE(archive().count(std::string("Help/") + book + "/" + button)) << book << button;
}

TEST(DataArchive, AValueHasOneColourAtEveryBoardSize) {
    const ColourFile largest = colourFile(13);
    for (int n : kBoardSizes) {
        SCOPED_TRACE(n);
        const ColourFile file = colourFile(n);
        EXPECT_TRUE(file.commented);
        // Fewer than n + 2 colours and the game would fall back on its built-in table.
        ASSERT_GE(file.colours.size(), std::size_t(n + 2));
        const std::set<std::array<int, 3>> distinct(file.colours.begin(), file.colours.begin() + n + 2);
        EXPECT_EQ(distinct.size(), std::size_t(n + 2)) << "every value its own colour";
        for (int v = 0; v <= n + 1; ++v)
            EXPECT_EQ(file.colours[std::size_t(v)], largest.colours.at(std::size_t(v))) << "value " << v;
    }
}
