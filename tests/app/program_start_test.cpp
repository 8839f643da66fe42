// The real morvik program in processes of its own: a clean start and exit, every bad data set
// with its message box, the single-instance refusal and a lock left behind that never refuses,
// a setting that survives kill -9, and the unpacked data removed on SIGINT and SIGTERM or,
// after kill -9, at the next start.
#include "process_runner.h"
#include "raw_zip.h"
#include "support/file_contents.h"
#include "support/fresh_game_checks.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/init.h>

#include "app/wx_settings_store.h"
#include "core/game_code.h"
#include "core/saved_game.h"

namespace morvik {
namespace {

namespace fs = std::filesystem;
using namespace test;

const bool toolkit = [] {
    static wxInitializer base;  // the configuration files are read with the toolkit's base
    return true;
}();

// One player's machine: home, configuration and temporary folder of their own.
struct Player {
    TempDir home, temp, logs;
    std::map<std::string, std::string> env() const {
        return {{"HOME", home.str()},          {"XDG_CONFIG_HOME", (home / "config").string()},
                {"TMPDIR", temp.str()},        {"MORVIK_ABORT_ON_ASSERT", "1"},
                {"ALSOFT_DRIVERS", "null"},    {"GDK_BACKEND", "x11"}};
    }
    fs::path configFile() const { return home / "config/MorvikAppDemo.conf"; }
    std::string stored(const std::string& key) const {
        wxFileConfig file("MorvikAppDemo", wxEmptyString, configFile().string(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        wxString value;
        return file.Read(key, &value) ? value.utf8_string() : "(missing)";
    }
    void store(const std::string& key, const std::string& value) const {
        wxFileConfig file("MorvikAppDemo", wxEmptyString, configFile().string(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        fs::create_directories(configFile().parent_path());
        file.Write(key, wxString::FromUTF8(value.c_str()));
        file.Flush();
    }
    std::unique_ptr<Process> start(const std::vector<std::string>& args, const std::string& tag,
                                   std::map<std::string, std::string> extra = {}) const {
        std::vector<std::string> all{MORVIK_TEST_PROGRAM};
        all.insert(all.end(), args.begin(), args.end());
        auto environment = env();
        for (const auto& [key, value] : extra) environment[key] = value;
        return std::make_unique<Process>(all, environment, logs.path(), tag);
    }
};

std::string unpackedDataSet(const TempDir& where) {
    const std::string folder = (where / "data").string();
    const std::string command = "unzip -q -o '" MORVIK_TEST_ARCHIVE "' -d '" + folder + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return folder;
}

TEST(ProgramStart, StartsAndEndsCleanly) {
    Player player;
    player.store("MeanSpeed", "1234");
    auto game = player.start({}, "clean");
    ASSERT_TRUE(leaveGame(*game)) << game->errors();
    ASSERT_EQ(game->wait(), 0) << game->errors();
    EXPECT_EQ(game->errors().find("morvik:"), std::string::npos) << game->errors();
    EXPECT_EQ(player.stored("MeanSpeed"), "1234") << "read at the start, written back at the exit";
    // leaveGame's Escape on the start screen ends the program before any game starts.
    EXPECT_EQ(player.stored("/OldGameData"), "(missing)") << "no game, so nothing saved for a nameless player";
    EXPECT_TRUE(fs::is_empty(player.temp.path())) << "the unpacked data is not left behind";

    // With an empty store the historical speed value is written.
    Player fresh;
    auto first = fresh.start({}, "fresh");
    ASSERT_TRUE(leaveGame(*first)) << first->errors();
    ASSERT_EQ(first->wait(), 0) << first->errors();
    EXPECT_EQ(fresh.stored("MeanSpeed"), std::to_string(static_cast<std::int32_t>(0xC8013264u)));
}

TEST(ProgramStart, SetupFileAndFolders) {
    // "SetupFile" names an archive beside the executable.
    Player player;
    // (A copy of the program in a folder of its own, the archive beside it.)
    fs::create_directories(player.home / "bin");
    fs::copy_file(MORVIK_TEST_PROGRAM, player.home / "bin/morvik");
    fs::copy_file(MORVIK_TEST_ARCHIVE, player.home / "bin/big.cst");
    player.store("SetupFile", "big");
    Process game({(player.home / "bin/morvik").string()}, player.env(), player.logs.path(), "big");
    EXPECT_TRUE(leaveGame(game));
    EXPECT_EQ(game.wait(), 0) << game.errors();

    // A folder as the argument is used in place; its files are checked, not copied.
    TempDir where;
    const std::string data = unpackedDataSet(where);
    auto fromFolder = player.start({data}, "folder");
    EXPECT_TRUE(leaveGame(*fromFolder));
    EXPECT_EQ(fromFolder->wait(), 0) << fromFolder->errors();
    EXPECT_TRUE(fs::is_empty(player.temp.path()));

    // A listed file the game can do without is told, and the game goes on: the colours.
    fs::remove(fs::path(data) / "MV3/boje.dat");
    auto missing = player.start({data}, "missing");
    const std::string missingBox = findMessageBox(missing->pid);
    ASSERT_FALSE(missingBox.empty()) << missing->errors();
    EXPECT_NE(missing->errors().find("morvik: The data file 'MV3/boje.dat' is missing. The game goes on without it.\n"),
              std::string::npos)
        << missing->errors();
    pressKey(missingBox, "Return");
    EXPECT_TRUE(leaveGame(*missing));
    EXPECT_EQ(missing->wait(), 0) << missing->errors();

    // One of another size ends the start, told in a box.
    writeText(fs::path(data) / "MV3/boje.dat", "1 2 3");
    auto resized = player.start({data}, "resized");
    const std::string resizedBox = findMessageBox(resized->pid);
    ASSERT_FALSE(resizedBox.empty()) << resized->errors();
    EXPECT_NE(resized->errors().find("morvik: The data file 'MV3/boje.dat' has 5 bytes instead of "), std::string::npos)
        << resized->errors();
    pressKey(resizedBox, "Return");
    const std::optional<int> status = resized->wait();
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);

    // In an archive, a file unpacked while the start screen shows is checked as well: the
    // start ends before the screen goes on, and nothing is left behind.
    const fs::path archive = where / "resized.cst";
    fs::copy_file(MORVIK_TEST_ARCHIVE, archive);
    writeText(where / "2-0.wav", "1 2 3");
    ASSERT_EQ(std::system(("cd '" + where.str() + "' && zip -q '" + archive.string() + "' 2-0.wav").c_str()), 0);
    auto resizedInArchive = player.start({archive.string()}, "resized archive");
    const std::string archiveBox = findMessageBox(resizedInArchive->pid);
    ASSERT_FALSE(archiveBox.empty()) << resizedInArchive->errors();
    EXPECT_NE(resizedInArchive->errors().find("'2-0.wav' has 5 bytes"), std::string::npos)
        << resizedInArchive->errors();
    pressKey(archiveBox, "Return");
    const std::optional<int> archiveStatus = resizedInArchive->wait();
    ASSERT_TRUE(archiveStatus);
    EXPECT_NE(*archiveStatus, 0);
    EXPECT_TRUE(fs::is_empty(player.temp.path()));
}

TEST(ProgramStart, BadDataShowsItsMessage) {
    TempDir where;
    const fs::path text = where / "text.cst";
    writeText(text, "not a zip archive");
    const fs::path empty = where / "empty.cst";
    writeText(empty, "");
    const fs::path without7 = where / "without7.cst";
    fs::copy_file(MORVIK_TEST_ARCHIVE, without7);
    ASSERT_EQ(std::system(("zip -q -d '" + without7.string() + "' 'MV7/*' >/dev/null").c_str()), 0);
    const fs::path empty5 = where / "empty5.cst";
    {
        RawZip zip;
        zip.add("MV3/boje.dat", "3");
        zip.add("MV5/");
        zip.add("MV7/boje.dat", "7");
        zip.write(empty5.string());
    }
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::string line;  // the message as one line on stderr
    };
    const std::vector<Case> cases{
        {"missing archive", {(where / "absent.cst").string()}, {},
         "The data archive '" + (where / "absent.cst").string() + "' is missing. Aborting."},
        {"empty file", {empty.string()}, {}, "The data archive '" + empty.string() + "' is empty. Aborting."},
        {"not a zip file", {text.string()}, {}, "'" + text.string() + "' is not a data archive. Aborting."},
        {"archive without MV7", {without7.string()}, {}, "MV7 missing Aborting."},
        {"empty MV5", {empty5.string()}, {}, "MV5missing Aborting."},
        {"temporary folder not writable", {}, {{"TMPDIR", "/proc"}}, "Problem writing to folder: '/proc/'  Aborting (sorry).... "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player player;
        auto game = player.start(c.args, "bad", c.env);
        const std::string box = findMessageBox(game->pid);
        ASSERT_FALSE(box.empty()) << "no message box; stderr: " << game->errors();
        EXPECT_NE(game->errors().find("morvik: " + c.line + "\n"), std::string::npos) << game->errors();
        EXPECT_TRUE(game->running()) << "the box waits for the player";
        pressKey(box, "Return");
        const std::optional<int> status = game->wait(std::chrono::seconds(10));
        ASSERT_TRUE(status) << "the box closed and the program ended";
        EXPECT_NE(*status, 0);
        EXPECT_TRUE(fs::is_empty(player.temp.path()));
        EXPECT_FALSE(fs::exists(player.configFile()) && player.stored("/OldGameData") != "(missing)")
            << "a start that failed saves no game";
    }
}

TEST(ProgramStart, SecondInstanceIsRefused) {
    Player player;
    // The first instance waits at its message box, holding the lock.
    auto first = player.start({(player.home / "absent.cst").string()}, "first");
    const std::string firstBox = findMessageBox(first->pid);
    ASSERT_FALSE(firstBox.empty()) << first->errors();
    const fs::path lockFile = player.home / "config/morvik.lock";
    ASSERT_TRUE(fs::exists(lockFile)) << "without a runtime folder the lock is in the configuration folder";
    const std::string lock = readText(lockFile);

    auto second = player.start({}, "second");
    const std::string secondBox = findMessageBox(second->pid);
    ASSERT_FALSE(secondBox.empty()) << second->errors();
    EXPECT_NE(secondBox, firstBox);
    EXPECT_NE(second->errors().find("morvik: Another instance of Morvik Game is already running.\n"), std::string::npos)
        << second->errors();
    pressKey(secondBox, "Return");
    const std::optional<int> status = second->wait(std::chrono::seconds(10));
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);

    // The first instance goes on as it was.
    EXPECT_TRUE(first->running());
    EXPECT_EQ(findMessageBox(first->pid, 1), firstBox);
    EXPECT_EQ(readText(lockFile), lock) << "its lock is untouched";
    EXPECT_EQ(first->errors().find("Another instance"), std::string::npos);
    pressKey(firstBox, "Return");
    EXPECT_TRUE(first->wait(std::chrono::seconds(10)));

    // Once it has ended the game starts again.
    auto third = player.start({}, "third");
    EXPECT_TRUE(leaveGame(*third));
    EXPECT_EQ(third->wait(), 0) << third->errors();
}

TEST(ProgramStart, SwitchSurvivesKill) {
    Player player;
    const std::vector<std::pair<std::string, std::string>> flips{{"SoundsOn", "0"}, {"SoundsOn", "1"}};
    int run = 0;
    for (const auto& [key, expected] : flips) {
        Process child({MORVIK_TEST_SWITCH_CHILD, "10154"}, player.env(), player.logs.path(),
                      "switch" + std::to_string(++run));
        for (int i = 0; i < 400 && child.output().find("flipped") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ASSERT_NE(child.output().find("flipped"), std::string::npos) << child.errors();
        child.killHard();
        EXPECT_EQ(child.wait(), 128 + SIGKILL);
        EXPECT_EQ(player.stored(key), expected);
    }
}

// The run folders (the unpacked data set) in a temporary folder.
std::vector<fs::path> runFolders(const fs::path& temp) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(temp))
        if (entry.path().filename().string().rfind("morvik-", 0) == 0) found.push_back(entry.path());
    return found;
}

// Waits for the first visible window of the game.
std::string firstWindow(Process& game) {
    std::string window;
    for (int i = 0; i < 600 && window.empty() && game.running(); ++i) {
        window = visibleWindow(game.pid);
        if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return window;
}

// From the start screen to the main window as a player goes: the intro skipped, a name, Enter.
std::string enterMainWindow(Process& game, const std::string& screen) {
    std::string main;
    for (int attempt = 0; attempt < 20 && main.empty() && game.running(); ++attempt) {
        commandOutput("xdotool windowfocus --sync " + screen + " key space type --delay 40 kai 2>/dev/null");
        commandOutput("xdotool key Return 2>/dev/null");
        for (int i = 0; i < 30 && main.empty(); ++i) {
            main = mainWindowOf(game.pid);
            if (main.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    return main;
}

// A damaged data set as a player meets it: one box naming every damaged file and what is wrong
// with it, then the game goes on without a file it can spare, or ends at once without one it
// needs. Never a second box.
TEST(ProgramStart, DamagedDataIsToldOnceAndCostsOnlyWhatIsDamaged) {
    TempDir where;
    const auto damagedArchive = [&](const std::string& member) {
        const fs::path archive = where / ("damaged-" + std::to_string(std::hash<std::string>{}(member)) + ".cst");
        fs::copy_file(MORVIK_TEST_ARCHIVE, archive);
        ZipPatch(archive.string()).damage(member);
        return archive.string();
    };
    const std::string folder = unpackedDataSet(where);
    const auto sizeOfShipped = [&](const std::string& file) { return std::to_string(fs::file_size(fs::path(folder) / file)); };
    const std::string shapedSize = sizeOfShipped("MV3/prozori-shaped.dat");
    const std::string introSize = sizeOfShipped("intro.avi");
    // The changed copies of the unpacked folder, each with one file changed.
    const auto changedFolder = [&](const std::string& name, const std::string& file, const std::string& text) {
        const fs::path copy = where / name;
        fs::copy(folder, copy, fs::copy_options::recursive);
        writeText(copy / file, text);
        return copy.string();
    };
    const auto folderWithout = [&](const std::string& name, const std::string& file) {
        const fs::path copy = where / name;
        fs::copy(folder, copy, fs::copy_options::recursive);
        fs::remove(copy / file);
        return copy.string();
    };
    struct Case {
        const char* what;
        std::string argument;
        std::string line;  // the box's text as one line on stderr
        bool goesOn;
    };
    const std::vector<Case> cases{
        {"a sound damaged in the archive", damagedArchive("Hint blink.wav"),
         "The data file 'Hint blink.wav' is damaged in the data archive. The game goes on without it.", true},
        {"the intro video missing", folderWithout("no-intro", "intro.avi"),
         "The data file 'intro.avi' is missing. The game goes on without it.", true},
        {"a size folder's background damaged in the archive", damagedArchive("MV7/background.png"),
         "The data file 'MV7/background.png' is damaged in the data archive. Aborting.", false},
        {"the font damaged in the archive", damagedArchive("font.png"),
         "The data file 'font.png' is damaged in the data archive. Aborting.", false},
        {"an empty layout", changedFolder("empty-layout", "MV3/prozori-shaped.dat", ""),
         "The data file 'MV3/prozori-shaped.dat' is empty. Aborting.", false},
        {"a video of another size", changedFolder("long-intro", "intro.avi", std::string(5000, 'v')),
         "The data file 'intro.avi' has 5000 bytes instead of " + introSize + ". Aborting.", false},
        {"a layout of another size", changedFolder("long-layout", "MV3/prozori-shaped.dat", std::string(5000, ' ')),
         "The data file 'MV3/prozori-shaped.dat' has 5000 bytes instead of " + shapedSize + ". Aborting.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player player;
        auto game = player.start({c.argument}, "damaged", {{"MORVIK_TIMING", "1"}});
        const std::string box = findMessageBox(game->pid);
        ASSERT_FALSE(box.empty()) << "no message box; stderr: " << game->errors();
        EXPECT_NE(game->errors().find("morvik: " + c.line + "\n"), std::string::npos) << game->errors();
        pressKey(box, "Return");
        if (c.goesOn) {
            // The player plays on: the main window draws its first frame, and nothing more is told.
            const std::string screen = firstWindow(*game);
            ASSERT_FALSE(screen.empty()) << game->errors();
            ASSERT_FALSE(enterMainWindow(*game, screen).empty()) << game->errors();
            for (int i = 0; i < 600 && game->errors().find("main window first frame") == std::string::npos; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_NE(game->errors().find("main window first frame"), std::string::npos) << game->errors();
            EXPECT_EQ(visibleWindow(game->pid, "Message"), "") << "a second box";
            ASSERT_TRUE(leaveGame(*game)) << game->errors();
            EXPECT_EQ(game->wait(), 0) << game->errors();
        } else {
            const std::optional<int> status = game->wait(std::chrono::seconds(10));
            ASSERT_TRUE(status) << "the box closed and the program ended";
            EXPECT_NE(*status, 0);
        }
        const std::string errors = game->errors();
        EXPECT_EQ(errors.find("Problem loading"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("Unable to initialize"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("Failed To Open"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("morvik: The data file"), errors.rfind("morvik: The data file")) << "one box: " << errors;
        EXPECT_TRUE(fs::is_empty(player.temp.path()));
    }

    // SIGTERM while the box stands over the start screen ends the game as at any other moment.
    Player player;
    auto game = player.start({cases[0].argument}, "damaged-signal");
    ASSERT_FALSE(findMessageBox(game->pid).empty()) << game->errors();
    kill(game->pid, SIGTERM);
    const std::optional<int> status = game->wait(std::chrono::seconds(30));
    ASSERT_TRUE(status) << "the game ends";
    EXPECT_EQ(*status, 0) << game->errors();
    EXPECT_TRUE(fs::is_empty(player.temp.path()));
}

// Whether the game started as far as its first window, with no message box on the way.
bool startsPlainly(const Player& player, const std::string& tag, std::map<std::string, std::string> extra = {}) {
    auto game = player.start({}, tag, extra);
    const std::string window = firstWindow(*game);
    const bool refused = game->errors().find("Another instance") != std::string::npos;
    EXPECT_FALSE(refused) << tag << ": " << game->errors();
    EXPECT_TRUE(leaveGame(*game)) << tag;
    EXPECT_EQ(game->wait(), 0) << tag << ": " << game->errors();
    return !window.empty() && !refused;
}

TEST(ProgramStart, ALockLeftBehindNeverBlocks) {
    // What a game killed or crashed leaves, or what an older version left: a file naming a
    // process that is alive (this test's own), garbage, an empty file.
    const std::string alive = std::to_string(::getpid());
    const std::pair<const char*, std::string> leftovers[] = {
        {"a live process named", alive + "\n"}, {"garbage", std::string("\x01\xff lock", 7)}, {"empty", ""}};
    for (const auto& [what, text] : leftovers) {
        SCOPED_TRACE(what);
        Player player;
        fs::create_directories(player.home / "config");
        std::ofstream(player.home / "config/morvik.lock") << text;
        std::ofstream(player.home / "morvik") << text;
        EXPECT_TRUE(startsPlainly(player, std::string("left-") + what));
    }

    // A game killed while it runs: the next start is not refused.
    Player player;
    auto killed = player.start({}, "killed");
    ASSERT_FALSE(firstWindow(*killed).empty()) << killed->errors();
    killed->killHard();
    EXPECT_EQ(killed->wait(), 128 + SIGKILL);
    EXPECT_TRUE(fs::exists(player.home / "config/morvik.lock"));
    EXPECT_TRUE(startsPlainly(player, "after-kill"));
}

TEST(ProgramStart, TheLockLivesInTheRuntimeFolderWhenThereIsOne) {
    Player player;
    TempDir runtime;
    const std::map<std::string, std::string> withRuntime{{"XDG_RUNTIME_DIR", runtime.str()}};
    auto first = player.start({(player.home / "absent.cst").string()}, "first", withRuntime);
    const std::string firstBox = findMessageBox(first->pid);
    ASSERT_FALSE(firstBox.empty()) << first->errors();
    EXPECT_TRUE(fs::exists(runtime / "morvik.lock"));
    EXPECT_FALSE(fs::exists(player.home / "config/morvik.lock")) << "one lock, in one place";

    auto second = player.start({}, "second", withRuntime);
    const std::string secondBox = findMessageBox(second->pid);
    ASSERT_FALSE(secondBox.empty()) << second->errors();
    EXPECT_NE(second->errors().find("morvik: Another instance of Morvik Game is already running.\n"), std::string::npos)
        << second->errors();
    pressKey(secondBox, "Return");
    EXPECT_EQ(second->wait(std::chrono::seconds(10)), 255);
    pressKey(firstBox, "Return");
    EXPECT_TRUE(first->wait(std::chrono::seconds(10)));
}

// The whole configuration folder as it stands: every file's name and text.
std::map<std::string, std::string> folderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename().string()] = readText(entry.path());
    return files;
}

TEST(ProgramStart, AKillAtAnySystemCallOfASaveLosesNoStatisticAndNoSavedGame) {
    ASSERT_EQ(std::system("strace -V >/dev/null 2>&1"), 0) << "strace is needed (scripts/install-deps.sh)";
    Player player;
    // A first game as a player plays it: a name, the main window, Quit. It leaves the saved game.
    // Then strace kills the game at the n-th call of one kind touching the configuration (its
    // file, the temporary files, the last good copy, the folder) while it starts, plays and
    // quits again.
    {
        auto game = player.start({}, "first");
        ASSERT_FALSE(enterMainWindow(*game, firstWindow(*game)).empty()) << game->errors();
        ASSERT_TRUE(leaveGame(*game));
        ASSERT_EQ(game->wait(), 0) << game->errors();
    }
    const std::string name = player.stored("LastPlayer");
    const std::string savedGame = player.stored(name + "/OldGameData");
    ASSERT_NE(savedGame, "(missing)");
    player.store(name + "/MV3/BASIC/TotalWins", "7");
    // Another player was the last one: the name typed is written as the game starts.
    player.store("LastPlayer", "SOMEONE");
    const fs::path folder = player.configFile().parent_path();
    const auto seed = folderFiles(folder);

    int kills = 0;
    for (const char* call : {"rename", "write", "fsync", "link", "unlink"}) {
        for (int when = 1; when <= 4; ++when) {
            const std::string at = std::string(call) + " #" + std::to_string(when);
            SCOPED_TRACE(at);
            fs::remove_all(folder);
            fs::create_directories(folder);
            for (const auto& [file, text] : seed) std::ofstream(folder / file, std::ios::binary) << text;

            // The game is watched from its start screen on: every save it makes after that.
            // (A tracer that could not attach is tried again with a new game, up to three times.)
            std::unique_ptr<Process> game, tracer;
            std::string screen, why;
            for (int attempt = 0; attempt < 3 && !tracer; ++attempt) {
                game = player.start({}, "game");
                screen = firstWindow(*game);
                ASSERT_FALSE(screen.empty()) << game->errors();
                const std::string f = player.configFile().string();
                std::vector<std::string> strace{"/usr/bin/strace", "-f", "-o", "/dev/null", "-p", std::to_string(game->pid)};
                for (const std::string& path : {f, f + ".tmp", f + ".bak", f + ".bak.tmp", folder.string()}) {
                    strace.push_back("-P");
                    strace.push_back(path);
                }
                strace.insert(strace.end(), {"-e", std::string("trace=") + call, "-e",
                                             std::string("inject=") + call + ":signal=SIGKILL:when=" + std::to_string(when)});
                tracer = std::make_unique<Process>(strace, std::map<std::string, std::string>{}, player.logs.path(),
                                                   "strace" + std::to_string(attempt));
                for (int i = 0; i < 1200 && tracer->running() && tracer->errors().find("attached") == std::string::npos; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(25));
                if (tracer->errors().find("attached") == std::string::npos) {
                    why += "attempt " + std::to_string(attempt) + ": strace " +
                           (tracer->running() ? std::string("still waiting") : "ended " + std::to_string(*tracer->wait())) +
                           " [" + tracer->errors() + "]; game " + (game->running() ? "running" : "ended") + "\n";
                    tracer.reset();
                    game.reset();
                }
            }
            ASSERT_TRUE(tracer) << why;

            // The last game goes on; a new 5 × 5 game changes what is saved (without a move it
            // counts as no loss), and Quit saves again.
            if (const std::string main = enterMainWindow(*game, screen); !main.empty()) pressKey(main, "ctrl+2");
            leaveGame(*game, 20);
            const std::optional<int> status = game->wait(std::chrono::seconds(20));
            ASSERT_TRUE(status);
            tracer->wait(std::chrono::seconds(10));
            const bool killed = *status == 128 + SIGKILL;
            if (!killed) {
                EXPECT_EQ(*status, 0) << game->errors();
            }
            kills += killed;

            WxSettingsStore store(player.configFile().string());
            EXPECT_EQ(store.damagedCopy(), "");
            EXPECT_EQ(store.readLong(name + "/MV3/BASIC/TotalWins", -1), 7) << "no statistic lost";
            std::string text;
            SavedGame saved;
            ASSERT_TRUE(store.readString(name + "/OldGameData", text));
            EXPECT_TRUE(parseSavedGame(text, saved)) << text;
            for (const auto& [file, content] : folderFiles(folder))
                EXPECT_TRUE(file == "MorvikAppDemo.conf" || file == "MorvikAppDemo.conf.bak" || file == "morvik.lock")
                    << "left over: " << file;
            if (!killed) break;  // that call came fewer times in a run: every moment of it was tried
        }
    }
    EXPECT_GT(kills, 5);
    std::printf("kills injected into the game: %d\n", kills);
}

// Save game from the right-click menu answers every time: here the configuration folder cannot
// be made (its parent is a file, which stops root as well), so every Save says it failed.
TEST(ProgramStart, EverySaveThatFailsIsToldNotOnlyTheFirst) {
    Player player;
    std::ofstream(player.home / "blocker") << "a file\n";
    const std::string config = (player.home / "blocker/config").string();
    auto game = player.start({}, "unwritable", {{"XDG_CONFIG_HOME", config}});
    const std::string screen = firstWindow(*game);
    ASSERT_FALSE(screen.empty()) << game->errors();
    // The name cannot be written either: told once, at the start. (The screen is asked again
    // until it took the name: a slow start may still be showing its intro.)
    const std::string settingsFailed = "The settings could not be saved to '" + config + "/MorvikAppDemo.conf'";
    for (int attempt = 0; attempt < 20 && game->errors().find(settingsFailed) == std::string::npos; ++attempt) {
        commandOutput("xdotool windowfocus --sync " + screen + " key space type --delay 40 kai 2>/dev/null");
        commandOutput("xdotool key Return 2>/dev/null");
        for (int i = 0; i < 30 && game->errors().find(settingsFailed) == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_NE(game->errors().find(settingsFailed), std::string::npos) << game->errors();
    if (const std::string first = findMessageBox(game->pid, 5); !first.empty()) pressKey(first, "Return");
    std::string main;
    for (int i = 0; i < 300 && main.empty(); ++i) {
        main = mainWindowOf(game->pid);
        if (main.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(main.empty()) << game->errors();

    const std::string failed = "The game in progress could not be saved to '" + config + "/MorvikAppDemo.conf'";
    int told = 0;
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE(save);
        std::string box;
        // The menu's "Save game" by its key once the menu is open; asked again if it was not yet.
        for (int attempt = 0; attempt < 5 && box.empty(); ++attempt) {
            commandOutput("xdotool mousemove --window " + main + " 300 300 click 3 2>/dev/null");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            commandOutput("xdotool key s 2>/dev/null");
            box = findMessageBox(game->pid, 5);
        }
        ASSERT_FALSE(box.empty()) << "Save game gave no answer";
        pressKey(box, "Return");
        ++told;
    }
    std::size_t messages = 0;
    const std::string errors = game->errors();
    for (std::size_t at = errors.find(failed); at != std::string::npos; at = errors.find(failed, at + 1)) ++messages;
    EXPECT_EQ(messages, static_cast<std::size_t>(told)) << errors;
    game->killHard();
}

TEST(ProgramStart, SignalEndsTheGameAndTakesItsFolder) {
    struct Case {
        const char* where;
        int signal;
        bool inGame;
    };
    for (const Case& c : {Case{"start screen", SIGTERM, false}, Case{"start screen", SIGINT, false},
                          Case{"main window", SIGTERM, true}, Case{"main window", SIGINT, true}}) {
        SCOPED_TRACE(std::string(c.where) + ", signal " + std::to_string(c.signal));
        Player player;
        auto game = player.start({}, "signal" + std::to_string(c.signal) + (c.inGame ? "game" : "start"));
        const std::string screen = firstWindow(*game);
        ASSERT_FALSE(screen.empty()) << game->errors();
        const std::vector<fs::path> folders = runFolders(player.temp.path());
        ASSERT_EQ(folders.size(), 1u);
        EXPECT_EQ(folders[0].filename().string().rfind("morvik-" + std::to_string(game->pid) + "-", 0), 0u)
            << folders[0] << " carries the owner's process number";
        EXPECT_FALSE(fs::is_empty(folders[0])) << "the data set is unpacked there";
        if (c.inGame) {
            ASSERT_FALSE(enterMainWindow(*game, screen).empty()) << game->errors();
        }

        kill(game->pid, c.signal);
        const std::optional<int> status = game->wait(std::chrono::seconds(30));
        ASSERT_TRUE(status) << "the game ends";
        EXPECT_EQ(*status, 0) << game->errors();
        EXPECT_TRUE(fs::is_empty(player.temp.path())) << "the unpacked data goes with the game";
        if (c.inGame) {
            // Under the name the start screen took (the keys typed while the intro gives way can
            // lose a letter; the name is not what this test is about).
            const std::string name = player.stored("LastPlayer");
            EXPECT_NE(player.stored(name + "/OldGameData"), "(missing)") << "the game is saved as Quit saves it, for " << name;
        }
    }
}

// `morvik --game CODE` plays the code's board after the start screen, also when the player's
// Enter there would have continued the last game.
TEST(ProgramStart, AGameCodeOnTheCommandLineIsTheBoardPlayed) {
    Player player;
    for (const GameDesc& desc : {GameDesc(7, HIDDEN, 1'700'000'074), GameDesc(5, ZEN, 42)}) {
        const std::string code = gameCode(desc);
        SCOPED_TRACE(code);
        auto game = player.start({"--game", code}, "code-" + code);
        const std::string screen = firstWindow(*game);
        ASSERT_FALSE(screen.empty()) << game->errors();
        ASSERT_FALSE(enterMainWindow(*game, screen).empty()) << game->errors();
        // The game is saved as Quit saves it: the board in play, before any move.
        kill(game->pid, SIGTERM);
        ASSERT_EQ(game->wait(std::chrono::seconds(30)), 0) << game->errors();
        const std::string name = player.stored("LastPlayer");
        SavedGame saved;
        ASSERT_TRUE(parseSavedGame(player.stored(name + "/OldGameData"), saved)) << name;
        test::expectFreshStartOf(saved, desc);
    }
}

// Once a game can be chosen (the intro over, a name typed) the main window is made, hidden,
// while the start screen waits: leaving from the start screen takes it along, and a game shows
// it.
TEST(ProgramStart, TheMainWindowMadeAheadGoesWithTheStartScreenOrShowsForAGame) {
    for (const bool play : {false, true}) {
        SCOPED_TRACE(play ? "a game" : "leaving from the start screen");
        Player player;
        auto game = player.start({}, play ? "ahead-play" : "ahead-leave", {{"MORVIK_TIMING", "1"}});
        const std::string screen = firstWindow(*game);
        ASSERT_FALSE(screen.empty()) << game->errors();
        commandOutput("xdotool windowfocus --sync " + screen + " key space type --delay 40 kai 2>/dev/null");
        // Whether the game printed the timing line, waiting for it while the game runs.
        const auto printed = [&](const std::string& line) {
            for (int i = 0; i < 600 && game->errors().find(line) == std::string::npos && game->running(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return game->errors().find(line) != std::string::npos;
        };
        ASSERT_TRUE(printed("main window made ahead")) << game->errors();
        if (play) {
            ASSERT_FALSE(enterMainWindow(*game, screen).empty()) << game->errors();
            EXPECT_TRUE(printed("main window first frame")) << game->errors();
        }
        ASSERT_TRUE(leaveGame(*game)) << game->errors();
        EXPECT_EQ(game->wait(), 0) << game->errors();
        EXPECT_TRUE(fs::is_empty(player.temp.path())) << "the unpacked data goes with the game";
    }
}

TEST(ProgramStart, FolderOfAKilledRunGoesAtTheNextStart) {
    Player killed, running, next;
    // All three share one temporary folder; each has its own home, so none refuses the others.
    const std::map<std::string, std::string> shared{{"TMPDIR", killed.temp.str()}};

    auto first = killed.start({}, "killed", shared);
    ASSERT_FALSE(firstWindow(*first).empty()) << first->errors();
    const std::vector<fs::path> left = runFolders(killed.temp.path());
    ASSERT_EQ(left.size(), 1u);
    first->killHard();
    EXPECT_EQ(first->wait(), 128 + SIGKILL);
    ASSERT_TRUE(fs::exists(left[0])) << "kill -9 leaves the folder behind";

    // Another instance running beside: its folder is in use and stays.
    auto other = running.start({}, "running", shared);
    ASSERT_FALSE(firstWindow(*other).empty()) << other->errors();
    EXPECT_FALSE(fs::exists(left[0])) << "the killed run's folder went at this start";
    const std::vector<fs::path> inUse = runFolders(killed.temp.path());
    ASSERT_EQ(inUse.size(), 1u);

    auto third = next.start({}, "next", shared);
    ASSERT_FALSE(firstWindow(*third).empty()) << third->errors();
    EXPECT_TRUE(fs::exists(inUse[0])) << "a running instance's folder is never taken";
    EXPECT_EQ(runFolders(killed.temp.path()).size(), 2u);

    for (Process* game : {third.get(), other.get()}) {
        ASSERT_TRUE(leaveGame(*game)) << game->errors();
        EXPECT_EQ(game->wait(), 0) << game->errors();
    }
    EXPECT_TRUE(fs::is_empty(killed.temp.path()));
}

} // namespace
} // namespace morvik
