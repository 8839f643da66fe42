// The run folders in the shared temporary folder: named after their process, and removed at a
// later start only when that process is gone, only when they are this user's real folders.
#include "app/run_folder.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvik {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// The number of a process that has ended and been reaped.
pid_t goneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(RunFolder, IsNamedAfterItsProcessAndPrivate) {
    TempDir base;
    const std::string folder = makeRunFolder(base.str(), 4321);
    ASSERT_FALSE(folder.empty());
    const std::string name = fs::path(folder).filename().string();
    EXPECT_EQ(name.rfind("morvik-4321-", 0), 0u) << name;
    EXPECT_EQ(name.size(), std::string("morvik-4321-XXXXXX").size()) << name;
    struct stat info {};
    ASSERT_EQ(lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(makeRunFolder((base / "absent").string(), 1).empty());
}

TEST(RunFolder, OnlyFoldersOfGoneRunsAreRemoved) {
    TempDir base, outside;
    const std::string gone = std::to_string(goneProcess());
    const std::string alive = std::to_string(getpid());
    fs::create_directories(outside / "kept");

    struct Case {
        std::string name;
        enum { Folder, File, Link } kind;
        bool removed;
    };
    const std::vector<Case> cases{
        {"morvik-" + gone + "-a1B2c3", Case::Folder, true},    // a killed run's unpacked data
        {"morvik-" + alive + "-a1B2c3", Case::Folder, false},  // a running instance's
        {"morvik-1-a1B2c3", Case::Folder, false},              // process 1 always runs
        {"morvik-" + gone + "-a1B2", Case::Folder, false},     // not the name a run gives
        {"morvik-" + gone + "x-a1B2c3", Case::Folder, false},
        {"morvik--a1B2c3", Case::Folder, false},
        {"morvik-a1B2c3", Case::Folder, false},                // an older run's name: no owner to ask
        {"morvik-app-a1B2c3", Case::Folder, false},
        {"other-" + gone + "-a1B2c3", Case::Folder, false},
        {"morvik-" + gone + "-d4E5f6", Case::File, false},     // only folders
        {"morvik-" + gone + "-g7H8i9", Case::Link, false},     // never through a link
    };
    for (const Case& c : cases) {
        const fs::path path = base / c.name;
        switch (c.kind) {
        case Case::Folder:
            fs::create_directories(path / "MV3");
            std::ofstream(path / "MV3/a.png") << "picture";
            break;
        case Case::File: std::ofstream(path) << "not a folder"; break;
        case Case::Link: fs::create_directory_symlink(outside / "kept", path); break;
        }
    }

    removeAbandonedRunFolders(base.str());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!fs::exists(fs::symlink_status(base / c.name)), c.removed);
    }
    EXPECT_TRUE(fs::exists(outside / "kept")) << "a link's target is untouched";
    removeAbandonedRunFolders((base / "absent").string());  // a missing folder is no error
}

} // namespace
} // namespace morvik
