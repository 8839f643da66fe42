// The settings file against a kill at the worst moment and against what a power cut can leave:
// strace kills the real store's writer at each system call of its saves that touches the file,
// its temporary files or its folder, and after every kill the file loads with every win
// counted so far, the history and records of those wins, and a saved game that can be read. A file emptied or damaged afterwards is
// read from its last good copy.
#include "app/wx_settings_store.h"
#include "core/game_history.h"
#include "core/records.h"
#include "core/saved_game.h"
#include "process_runner.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

#include <wx/init.h>

namespace morvik {
namespace {

namespace fs = std::filesystem;
using namespace test;

const char* const kWins = "KAI/MV3/BASIC/TotalWins";

// The most wins the writer said were on disk (all of them, those before it started too).
long winsReported(const std::string& output) {
    long wins = 0;
    const std::regex line("saved ([0-9]+)");
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        wins = std::max(wins, std::stol((*it)[1]));
    return wins;
}

struct Folder {
    TempDir dir;
    std::string file() const { return (dir / "MorvikAppDemo.conf").string(); }
    std::unique_ptr<Process> saver(int rounds, const std::vector<std::string>& strace = {}) const {
        std::vector<std::string> args = strace;
        args.push_back(MORVIK_TEST_STORE_SAVER);
        args.push_back(file());
        args.push_back(std::to_string(rounds));
        // LeakSanitizer cannot run under ptrace: a sanitizer build checks the writer's leaks
        // only where no strace watches it.
        std::map<std::string, std::string> env;
        if (!strace.empty()) env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1";
        return std::make_unique<Process>(args, env, dir.path(), "saver");
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("saver.", 0) != 0) found.push_back(name);
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

// A file as the store reads it: every statistic at least as high as before, a readable game.
void expectWhole(const std::string& file, long atLeastWins, const std::string& when) {
    SCOPED_TRACE(when);
    WxSettingsStore store(file);
    EXPECT_EQ(store.damagedCopy(), "");
    EXPECT_GE(store.readLong(kWins, -1), atLeastWins);
    EXPECT_GE(store.readLong("KAI/MV3/BASIC/BestWin", -1), 102);
    EXPECT_GE(store.readLong("KAI/MV3/BASIC/AverageWin", -1), 100);
    // The history and the records go to disk in the same writes as the counters.
    EXPECT_GE(static_cast<long>(readHistory(store, "KAI").size()), atLeastWins);
    const Records records = readRecords(store, recordsPrefix("KAI", 3, BASIC));
    if (atLeastWins > 0) {
        EXPECT_TRUE(records.bestScore && records.bestScore->value >= 102);
        EXPECT_TRUE(records.fewestMoves && records.fewestMoves->value == 1);
    }
    std::string text;
    ASSERT_TRUE(store.readString(savedGameKey("KAI", GameSlot::LastGame), text));
    SavedGame game;
    EXPECT_TRUE(parseSavedGame(text, game)) << text;
}

TEST(SettingsFileKill, AKillAtAnySystemCallOfASaveLosesNothingSavedBefore) {
    wxInitializer toolkit;
    ASSERT_EQ(std::system("strace -V >/dev/null 2>&1"), 0) << "strace is needed (scripts/install-deps.sh)";
    int kills = 0;
    for (const char* call : {"openat", "write", "fsync", "close", "link", "rename", "unlink"}) {
        for (int when = 1;; ++when) {
            const std::string at = std::string(call) + " #" + std::to_string(when);
            Folder folder;
            // Two rounds on disk before: two wins and a saved game that must never be lost.
            ASSERT_EQ(folder.saver(2)->wait(), 0);
            const std::string f = folder.file();
            std::vector<std::string> strace{"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null"};
            for (const std::string& path : {f, f + ".tmp", f + ".bak", f + ".bak.tmp", folder.dir.str()}) {
                strace.push_back("-P");
                strace.push_back(path);
            }
            strace.insert(strace.end(), {"-e", std::string("trace=") + call, "-e",
                                         std::string("inject=") + call + ":signal=SIGKILL:when=" + std::to_string(when)});
            auto saver = folder.saver(3, strace);
            const std::optional<int> status = saver->wait(std::chrono::seconds(60));
            ASSERT_TRUE(status) << at;
            const std::string output = saver->output();
            if (*status != 128 + SIGKILL) {
                ASSERT_EQ(*status, 0) << at << ": " << saver->errors();
                // This call came fewer times than that: every moment of it was tried.
                EXPECT_GT(when, 1) << call << " was never called while saving";
                expectWhole(f, 5, at + " (not reached)");
                break;
            }
            ++kills;
            expectWhole(f, std::max(2L, winsReported(output)), at);
            // Nothing is left over beside the file and its last good copy.
            const std::vector<std::string> expected{"MorvikAppDemo.conf", "MorvikAppDemo.conf.bak"};
            EXPECT_EQ(folder.names(), expected) << at;
            ASSERT_LT(when, 200) << "the writer never ended: " << call;
        }
    }
    std::printf("kills injected: %d\n", kills);
}

// What a power cut can leave of the file (on a file system that orders nothing), or anything
// else that damages it after it was written: the last good copy has the game one save behind
// at most.
TEST(SettingsFileKill, AFileMissingEmptyOrDamagedIsReadFromItsLastGoodCopy) {
    wxInitializer toolkit;
    const std::pair<const char*, std::function<void(const std::string&)>> damage[] = {
        {"missing", [](const std::string& f) { fs::remove(f); }},
        {"empty", [](const std::string& f) { std::ofstream(f, std::ios::trunc); }},
        {"zero bytes", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << std::string(4096, '\0'); }},
        {"garbage", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "=\x01\xfe[\n/=/\n\\=x\n"; }},
    };
    for (const auto& [what, make] : damage) {
        SCOPED_TRACE(what);
        Folder folder;
        ASSERT_EQ(folder.saver(3)->wait(), 0);
        make(folder.file());
        {
            WxSettingsStore store(folder.file());
            EXPECT_EQ(store.restoredFrom(), folder.file() + ".bak");
            EXPECT_GE(store.readLong(kWins, -1), 2) << "one save behind at most";
            std::string text;
            SavedGame game;
            EXPECT_TRUE(store.readString(savedGameKey("KAI", GameSlot::LastGame), text) && parseSavedGame(text, game))
                << text;
        }
        // The file is whole again at once, and the next start has nothing to recover.
        WxSettingsStore again(folder.file());
        EXPECT_EQ(again.restoredFrom(), "");
        EXPECT_EQ(again.damagedCopy(), "");
        EXPECT_GE(again.readLong(kWins, -1), 2);
    }
}

// A write that cannot be made (the temporary file's place taken by a folder, which stops root as
// well; a full file system where the test may mount one) fails, and the old file and its last
// good copy stay byte for byte as they were.
TEST(SettingsFileKill, AWriteThatFailsLeavesTheOldFileByteForByte) {
    wxInitializer toolkit;
    const std::pair<const char*, std::function<bool(const Folder&)>> faults[] = {
        {"no room for the temporary file",
         [](const Folder& f) { return fs::create_directory(f.file() + ".tmp"); }},
        {"a full file system",
         [](const Folder& f) {
             const std::string fill = (f.dir / "fill").string();
             return std::system(("dd if=/dev/zero of='" + fill + "' bs=4k >/dev/null 2>&1").c_str()) != -1;
         }},
    };
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        Folder folder;
        const bool full = std::string(what) == "a full file system";
        if (full && std::system(("mount -t tmpfs -o size=64k tmpfs '" + folder.dir.str() + "' 2>/dev/null").c_str()) != 0) {
            std::printf("%s: not tried (no tmpfs can be mounted here)\n", what);
            continue;
        }
        ASSERT_EQ(folder.saver(2)->wait(), 0);
        const std::string before = readText(folder.file()), backup = readText(folder.file() + ".bak");
        ASSERT_TRUE(fault(folder));
        {
            WxSettingsStore store(folder.file());
            store.writeLong(kWins, 99);
            EXPECT_FALSE(store.flush());
            EXPECT_FALSE(store.flush()) << "and again";
        }
        EXPECT_EQ(readText(folder.file()), before);
        EXPECT_EQ(readText(folder.file() + ".bak"), backup);
        if (full) {
            EXPECT_FALSE(fs::exists(folder.file() + ".tmp")) << "no half-written file left";
            std::system(("umount '" + folder.dir.str() + "'").c_str());
        }
    }
}

TEST(SettingsFileKill, ALeftOverTemporaryFileIsRemovedAndNeverRead) {
    wxInitializer toolkit;
    Folder folder;
    ASSERT_EQ(folder.saver(1)->wait(), 0);
    std::ofstream(folder.file() + ".tmp") << "[KAI/MV3/BASIC]\nTotalWins=999\n";
    std::ofstream(folder.file() + ".bak.tmp") << "half a link";
    WxSettingsStore store(folder.file());
    EXPECT_EQ(store.readLong(kWins, -1), 1);
    const std::vector<std::string> expected{"MorvikAppDemo.conf", "MorvikAppDemo.conf.bak"};
    EXPECT_EQ(folder.names(), expected);
}

} // namespace
} // namespace morvik
