// Where the program finds its data: the folder fixed at configure time, the same folder
// relative to the program (a tree installed under another prefix), its own folder (the build
// tree). Real folders in a scratch tree.
#include "app/data_folder.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

namespace fs = std::filesystem;
using namespace test;

TEST(DataFolder, FirstFolderHoldingTheArchiveWins) {
    TempDir root;
    const fs::path configured = root / "usr/share/games/morvik";
    const fs::path moved = root / "opt/morvik";  // a tree installed under another prefix
    const fs::path buildTree = root / "build/bin";
    const DataLayout layout{configured.string(), "../share/games/morvik"};
    writeText(moved / "share/games/morvik/default.cst", "moved");
    writeText(buildTree / "default.cst", "build");
    writeText(buildTree / "big.cst", "build");

    struct Case {
        const char* what;
        fs::path program;
        bool configuredHoldsIt;
        const char* archive;
        fs::path expected;
    };
    const Case cases[] = {
        {"installed", root / "usr/games", true, "default.cst", configured},
        {"configured folder first, whoever starts", buildTree, true, "default.cst", configured},
        {"moved to another prefix", moved / "games", false, "default.cst", moved / "share/games/morvik"},
        {"build tree", buildTree, false, "default.cst", buildTree},
        {"an archive only the build tree has", buildTree, true, "big.cst", buildTree},
        {"nowhere: the program's folder", root / "elsewhere", false, "default.cst", root / "elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(configured);
        if (c.configuredHoldsIt) writeText(configured / "default.cst", "installed");
        EXPECT_EQ(fs::path(findDataFolder(c.program.string(), c.archive, layout)), c.expected);
    }
}

TEST(DataFolder, TheBuildsOwnLayoutIsTheGamesOne) {
    const DataLayout layout = installedLayout();
    EXPECT_TRUE(fs::path(layout.configuredFolder).is_absolute()) << layout.configuredFolder;
    EXPECT_TRUE(layout.configuredFolder.ends_with("/share/games/morvik")) << layout.configuredFolder;
    EXPECT_EQ(layout.folderFromProgram, "../share/games/morvik");
    const std::vector<std::string> folders = dataFolderCandidates("/opt/x/games", layout);
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[1], "/opt/x/share/games/morvik");
    EXPECT_EQ(folders[2], "/opt/x/games");
}

} // namespace
} // namespace morvik
