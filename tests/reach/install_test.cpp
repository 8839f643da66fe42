// The installed program: cmake --install into a private prefix (Debian's layout for games:
// games/morvik, its data in share/games/morvik), then started from another folder by a
// relative path, through a link of the player's own and after the whole tree has moved.
#include "process_runner.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/init.h>

namespace morvik {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Runs before main, for its side effects alone: the function's static wxInitializer keeps the
// toolkit up until the program ends, and LoadFile needs the PNG handler, which wxImage then owns.
const bool toolkit = [] {
    static wxInitializer base;
    wxImage::AddHandler(new wxPNGHandler);
    return true;
}();

struct Installed {
    TempDir prefix;
    int status = -1;
    Installed() {
        // The log is redirected before 2>&1, so errors land in install.log too and a failing test
        // can print them.
        const std::string command = "'" MORVIK_CMAKE "' --install '" MORVIK_BUILD_DIR "' --prefix '" + prefix.str() +
                                    "' > '" + (prefix / "install.log").string() + "' 2>&1";
        status = std::system(command.c_str());
    }
};

TEST(Install, PutsTheProgramItsDataTheEntryAndTheIcons) {
    Installed tree;
    ASSERT_EQ(tree.status, 0) << readText(tree.prefix / "install.log");
    const fs::path& p = tree.prefix.path();
    ASSERT_TRUE(fs::is_regular_file(p / "games/morvik"));
    EXPECT_NE(fs::status(p / "games/morvik").permissions() & fs::perms::others_exec, fs::perms::none);
    for (const char* file : {"share/games/morvik/default.cst", "share/games/morvik/mrv.htb",
                             "share/games/morvik/morvik.html", "share/games/morvik/about.png", "share/man/man6/morvik.6.gz",
                             "share/doc/morvik/copyright", "share/doc/morvik/changelog.gz",
                             "share/metainfo/" MORVIK_TEST_APP_ID ".metainfo.xml",
                             "share/icons/hicolor/scalable/apps/" MORVIK_TEST_APP_ID ".svg"})
        EXPECT_TRUE(fs::is_regular_file(p / file)) << file;
    // Only the sizes are compared, which catches an empty or cut-off copy but not changed bytes.
    EXPECT_EQ(fs::file_size(p / "share/games/morvik/default.cst"), fs::file_size(MORVIK_BUILD_DIR "/bin/default.cst"));
    EXPECT_FALSE(fs::exists(p / "bin")) << "one place for the program";

    const std::string entry = readText(p / "share/applications/" MORVIK_TEST_APP_ID ".desktop");
    // The newlines at both ends make this match a whole line: TryExec= does not count, nor does a
    // path followed by arguments.
    const std::string exec = "\nExec=" + (p / "games/morvik").string() + "\n";
    for (const std::string& line : {std::string("[Desktop Entry]\n"), std::string("\nType=Application\n"),
                                    std::string("\nName=Morvik Game\n"), exec,
                                    std::string("\nIcon=" MORVIK_TEST_APP_ID "\n"),
                                    std::string("\nCategories=Game;LogicGame;\n")})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    // Size 48, for example, is looked up under share/icons/hicolor/48x48/apps and must be 48
    // pixels each way, clear in the corner and opaque at its middle.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const fs::path icon = p / ("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                                   "/apps/" MORVIK_TEST_APP_ID ".png");
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(icon.string(), wxBITMAP_TYPE_PNG)) << icon;
        EXPECT_EQ(picture.GetWidth(), size);
        EXPECT_EQ(picture.GetHeight(), size);
        EXPECT_TRUE(picture.HasAlpha());
        EXPECT_EQ(picture.GetAlpha(0, 0), 0) << "rounded corners";
        EXPECT_EQ(picture.GetAlpha(size / 2, size / 2), 255);
    }
}

TEST(Install, StartsFromAnywhereAndAfterTheTreeMoved) {
    Installed tree;
    ASSERT_EQ(tree.status, 0) << readText(tree.prefix / "install.log");
    TempDir home, temp, logs, elsewhere;
    // A link of the player's own to a link of the program: two links deep.
    fs::create_directories(home / "bin");
    fs::create_symlink(tree.prefix / "games/morvik", home / "bin/link");
    fs::create_symlink(home / "bin/link", home / "bin/game");
    // A second installation, moved away from the prefix it was installed under.
    Installed moving;
    ASSERT_EQ(moving.status, 0) << readText(moving.prefix / "install.log");
    fs::rename(moving.prefix.path() / "games", elsewhere / "games");
    fs::rename(moving.prefix.path() / "share", elsewhere / "share");
    const std::map<std::string, std::string> env{
        {"HOME", home.str()},           {"XDG_CONFIG_HOME", (home / "config").string()},
        {"TMPDIR", temp.str()},         {"MORVIK_ABORT_ON_ASSERT", "1"},
        {"ALSOFT_DRIVERS", "null"},     {"GDK_BACKEND", "x11"}};
    const std::vector<std::pair<std::string, std::string>> starts = {
        {"relative", "cd '" + (tree.prefix / "share").string() + "' && exec ../games/morvik"},
        {"own link", "cd / && exec '" + (home / "bin/game").string() + "'"},
        {"moved tree", "cd / && exec '" + (elsewhere / "games/morvik").string() + "'"},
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
