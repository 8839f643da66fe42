// The installed program: cmake --install into a private prefix, then started through its
// symbolic link, from another folder by a relative path and through a link of the player's own.
#include "process_runner.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/init.h>

namespace morvik {
namespace {

namespace fs = std::filesystem;
using namespace test;

const bool toolkit = [] {
    static wxInitializer base;
    wxImage::AddHandler(new wxPNGHandler);
    return true;
}();

struct Installed {
    Scratch prefix;
    int status = -1;
    Installed() {
        const std::string command = "'" MORVIK_CMAKE "' --install '" MORVIK_BUILD_DIR "' --prefix '" + prefix.str() +
                                    "' > '" + (prefix / "install.log").string() + "' 2>&1";
        status = std::system(command.c_str());
    }
};

TEST(Install, PutsTheProgramItsDataTheLinkTheEntryAndTheIcons) {
    Installed tree;
    ASSERT_EQ(tree.status, 0) << readText(tree.prefix / "install.log");
    const fs::path& p = tree.prefix.path();
    ASSERT_TRUE(fs::is_symlink(p / "bin/morvik"));
    EXPECT_EQ(fs::read_symlink(p / "bin/morvik"), fs::path("../lib/morvik/morvik")) << "relative: the tree can move";
    for (const char* file : {"lib/morvik/morvik", "lib/morvik/default.cst", "lib/morvik/mrv.htb", "lib/morvik/about.png"})
        EXPECT_TRUE(fs::is_regular_file(p / file)) << file;
    EXPECT_EQ(fs::file_size(p / "lib/morvik/default.cst"), fs::file_size(MORVIK_BUILD_DIR "/bin/default.cst"));

    const std::string entry = readText(p / "share/applications/morvik.desktop");
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Morvik Game\n", "\nExec=morvik\n",
                             "\nIcon=morvik\n", "\nCategories=Game;LogicGame;\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    for (int size : {48, 64, 128, 256}) {
        const fs::path icon = p / ("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                                   "/apps/morvik.png");
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(icon.string(), wxBITMAP_TYPE_PNG)) << icon;
        EXPECT_EQ(picture.GetWidth(), size);
        EXPECT_EQ(picture.GetHeight(), size);
        EXPECT_TRUE(picture.HasAlpha());
        EXPECT_EQ(picture.GetAlpha(0, 0), 0) << "rounded corners";
        EXPECT_EQ(picture.GetAlpha(size / 2, size / 2), 255);
    }
}

TEST(Install, StartsThroughItsLinkFromAnywhere) {
    Installed tree;
    ASSERT_EQ(tree.status, 0) << readText(tree.prefix / "install.log");
    Scratch home, temp, logs;
    // A link of the player's own to the installed link: two links deep.
    fs::create_directories(home / "bin");
    fs::create_symlink(tree.prefix / "bin/morvik", home / "bin/game");
    const std::map<std::string, std::string> env{
        {"HOME", home.str()},           {"XDG_CONFIG_HOME", (home / "config").string()},
        {"TMPDIR", temp.str()},         {"MORVIK_ABORT_ON_ASSERT", "1"},
        {"ALSOFT_DRIVERS", "null"},     {"GDK_BACKEND", "x11"}};
    const std::vector<std::pair<std::string, std::string>> starts = {
        {"relative", "cd '" + (tree.prefix / "share").string() + "' && exec ../bin/morvik"},
        {"own link", "cd / && exec '" + (home / "bin/game").string() + "'"},
    };
    for (const auto& [tag, command] : starts) {
        SCOPED_TRACE(tag);
        Process game({"/bin/sh", "-c", command}, env, logs.path(), tag);
        std::string window;
        for (int i = 0; i < 150 && window.empty() && game.running(); ++i) {
            window = visibleWindow(game.pid);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ASSERT_FALSE(window.empty()) << "no window: " << game.errors();
        EXPECT_EQ(visibleWindow(game.pid, "Message"), "") << "a message instead of the start screen";
        ASSERT_TRUE(leaveGame(game)) << game.errors();
        EXPECT_EQ(game.wait(), 0) << game.errors();
        EXPECT_EQ(game.errors().find("morvik:"), std::string::npos) << game.errors();
    }
}

} // namespace
} // namespace morvik
