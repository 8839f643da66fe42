// Unpacking the data archive into the data folder: real zip archives (written byte by byte,
// by the zip command and by the data-set generator) and hostile entry names.
#include "app/data_archive.h"
#include "app/required_check.h"
#include "core/text_file.h"
#include "raw_zip.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <sys/stat.h>

#ifdef MORVIK_TEST_ARCHIVE
#include "app/required_files.h"
#endif

namespace morvik {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Runs the extraction into a fresh data folder and keeps every message it showed.
struct Unpacking {
    TempDir temp;
    // The data folder's path ends in a slash. The extraction takes this string by reference and,
    // for a setup folder, points it there.
    std::string tempPath = temp.str() + "/";
    std::vector<std::string> messages;

    bool extract(const std::string& setupFile, bool mayWrite = true) {
        return extractDataArchive(setupFile, tempPath, mayWrite,
                                  [this](const std::string& text) { messages.push_back(text); });
    }
    bool has(const std::string& relative) const { return fs::exists(temp / relative); }
};

TEST(DataArchive, UnpacksRootFilesAndSizeFolders) {
    TempDir source;
    RawZip zip = minimalDataSet();
    zip.add("MV11/boje.dat", "eleven");  // no folder entry: the folder is still there
    zip.add("Help/GeneralHelp/help1.png", "page one");
    zip.add("Help/ContextHelp/help51.png", "context");
    zip.add("Other/notes.txt", "not part of the data set");
    zip.add("MV3/extra/deep.png", "only the size folder's own files");
    zip.write(source / "data.cst");

    Unpacking run;
    ASSERT_TRUE(run.extract((source / "data.cst").string()));
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(readText(run.temp / "4-2.wav"), "press");
    EXPECT_EQ(readText(run.temp / "MV5/boje.dat"), "colours 5");
    EXPECT_EQ(readText(run.temp / "MV11/boje.dat"), "eleven");
    EXPECT_EQ(readText(run.temp / "Help/GeneralHelp/help1.png"), "page one");
    EXPECT_EQ(readText(run.temp / "Help/ContextHelp/help51.png"), "context");
    EXPECT_FALSE(run.has("Other"));
    EXPECT_FALSE(run.has("MV3/extra"));
    EXPECT_FALSE(run.has("MV13"));
    EXPECT_EQ(run.tempPath, run.temp.str() + "/") << "an archive leaves the data folder where it was";
}

TEST(DataArchive, SetupFolderIsUsedInPlace) {
    TempDir setup;
    writeText(setup / "MV3/boje.dat", "x");
    Unpacking run;
    ASSERT_TRUE(run.extract(setup.str(), /*mayWrite=*/false)) << "no write test for a folder";
    EXPECT_EQ(run.tempPath, setup.str() + "/");
    EXPECT_TRUE(fs::is_empty(run.temp.path()));
}

TEST(DataArchive, BadArchivesStopWithTheirMessage) {
    TempDir source;
    const std::string text = (source / "text.cst").string();
    writeText(text, "this is not a zip archive at all");
    const std::string empty = (source / "empty.cst").string();
    writeText(empty, "");
    {
        RawZip nothing;
        nothing.write((source / "nothing.cst").string());
    }
    {
        RawZip zip = minimalDataSet();
        zip.write((source / "full.cst").string());
    }
    {
        RawZip zip;
        zip.add("4-2.wav", "root");
        zip.add("MV3/boje.dat", "3");
        zip.add("MV5/boje.dat", "5");
        zip.write((source / "no7.cst").string());
    }
    {
        RawZip zip;
        zip.add("MV3/boje.dat", "3");
        zip.add("MV5/");
        zip.add("MV5/sub/only-deeper.png", "not directly in MV5");
        zip.add("MV7/boje.dat", "7");
        zip.write((source / "empty5.cst").string());
    }
    const std::string pipe = (source / "pipe.cst").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string notWritable = "Problem writing to folder: '%'\n Aborting (sorry).... ";
    struct Case {
        const char* what;
        std::string setupFile;
        bool mayWrite;
        std::string message;  // % stands for the data folder
        std::vector<std::string> absent;  // nothing is written before the archive's checks pass
    };
    const std::vector<Case> cases{
        {"missing archive", (source / "absent.cst").string(), true,
         "The data archive '" + (source / "absent.cst").string() + "' is missing.\nAborting.", {"MV3"}},
        {"empty file", empty, true, "The data archive '" + empty + "' is empty.\nAborting.", {"MV3"}},
        {"not a zip file", text, true, "'" + text + "' is not a data archive.\nAborting.", {"MV3"}},
        {"a zip file listing nothing", (source / "nothing.cst").string(), true, "MV3 missing\nAborting.", {"MV3"}},
        {"archive without MV7", (source / "no7.cst").string(), true, "MV7 missing\nAborting.",
         {"4-2.wav", "MV3", "MV5"}},
        {"empty MV5", (source / "empty5.cst").string(), true, "MV5missing\nAborting.",
         {"MV3/boje.dat", "MV5/sub", "MV7"}},
        {"no private folder", (source / "full.cst").string(), false, notWritable, {"4-2.wav"}},
        {"a pipe, never read", pipe, true, "The data archive '" + pipe + "' is not a file.\nAborting.", {"MV3"}},
        {"a device", "/dev/zero", true, "The data archive '/dev/zero' is not a file.\nAborting.", {"MV3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unpacking run;
        EXPECT_FALSE(run.extract(c.setupFile, c.mayWrite));
        std::string expected = c.message;
        if (const auto at = expected.find('%'); at != std::string::npos) expected.replace(at, 1, run.tempPath);
        EXPECT_EQ(run.messages, std::vector<std::string>{expected});
        for (const std::string& file : c.absent) EXPECT_FALSE(run.has(file)) << file;
    }
}

TEST(DataArchive, FirstFilesArriveAtOnceAndTheRestByTheTimeItIsFinished) {
    TempDir source;
    RawZip zip = minimalDataSet();
    zip.add("start.png", "start");
    zip.add("Help/GeneralHelp/help1.png", "page one");
    zip.write(source / "data.cst");
    const auto first = [](const std::string& path) { return path == "start.png" || path == "MV3/boje.dat"; };

    // The whole data set, unpacked in one go, is what the two steps must add up to.
    Unpacking whole;
    ASSERT_TRUE(whole.extract((source / "data.cst").string()));

    Unpacking run;
    std::unique_ptr<DataUnpacking> rest;
    // A file where the MV5 folder goes: the first files can be written, the rest cannot.
    const fs::path blocker = run.temp / "MV5";
    writeText(blocker, "in the way");
    ASSERT_TRUE(startDataArchive((source / "data.cst").string(), run.tempPath, true,
                                 [&](const std::string& text) { run.messages.push_back(text); }, first, rest));
    EXPECT_EQ(readText(run.temp / "start.png"), "start");
    EXPECT_EQ(readText(run.temp / "MV3/boje.dat"), readText(whole.temp / "MV3/boje.dat"));
    ASSERT_TRUE(rest) << "the rest is still to come";
    EXPECT_FALSE(rest->finish([&](const std::string& text) { run.messages.push_back(text); }));
    EXPECT_EQ(run.messages, std::vector<std::string>{folderNotWritableMessage(run.tempPath)});
    EXPECT_FALSE(rest->finish([&](const std::string& text) { run.messages.push_back(text); })) << "the same answer";
    EXPECT_EQ(run.messages.size(), 1u) << "told once";

    // Unblocked, the two steps leave what one step leaves.
    Unpacking again;
    ASSERT_TRUE(startDataArchive((source / "data.cst").string(), again.tempPath, true,
                                 [&](const std::string& text) { again.messages.push_back(text); }, first, rest));
    ASSERT_TRUE(rest);
    EXPECT_TRUE(rest->finish([&](const std::string& text) { again.messages.push_back(text); }));
    EXPECT_TRUE(again.messages.empty());
    const std::vector<std::string> files = filesUnder(whole.temp.path());
    EXPECT_EQ(filesUnder(again.temp.path()), files);
    for (const std::string& file : files) EXPECT_EQ(readText(again.temp / file), readText(whole.temp / file)) << file;
}

TEST(DataArchive, AnUnpackingLeftUnfinishedStopsCleanly) {
    // A program that ends on the start screen drops the unpacking while its thread may still
    // be writing; the data folder is removed right after.
    TempDir source;
    RawZip zip = minimalDataSet();
    for (int i = 0; i < 200; ++i) zip.add("Help/GeneralHelp/page" + std::to_string(i) + ".png", std::string(4096, 'x'));
    zip.write(source / "data.cst");
    for (int round = 0; round < 5; ++round) {
        Unpacking run;
        std::unique_ptr<DataUnpacking> rest;
        ASSERT_TRUE(startDataArchive((source / "data.cst").string(), run.tempPath, true, [](const std::string&) {},
                                     {}, rest));
        rest.reset();
        std::error_code ec;
        fs::remove_all(run.temp.path(), ec);
        EXPECT_FALSE(ec) << ec.message();
    }
}

TEST(DataArchive, FolderThatCannotBeWrittenStopsTheStart) {
    // A regular file where the data folder should be: nothing can be written under it, even
    // by a user the access test lets through.
    TempDir source;
    minimalDataSet().write((source / "data.cst").string());
    writeText(source / "blocked", "");
    std::string tempPath = (source / "blocked").string() + "/";
    std::vector<std::string> messages;
    EXPECT_FALSE(extractDataArchive((source / "data.cst").string(), tempPath, true,
                                    [&](const std::string& text) { messages.push_back(text); }));
    EXPECT_EQ(messages, std::vector<std::string>{folderNotWritableMessage(tempPath)});
}

TEST(DataArchive, HostileEntryNamesNeverLeaveTheDataFolder) {
    TempDir outside;  // must stay untouched
    TempDir source;
    RawZip zip = minimalDataSet();
    const std::vector<std::string> hostile{
        "../escape.png",
        "..\\escape.png",
        outside.str() + "/absolute.png",
        "MV3/../../escape.png",
        "MV3/..",
        "MV3/a\\..\\..\\escape.png",
        "Help/../../escape.png",
        "Help/GeneralHelp/../../../escape.png",
        "Help/Sub\\..\\escape.png",
        std::string("nul\0name.png", 12),
        "..",
        ".",
        "dir:..",
        "MV5/",
    };
    for (const std::string& name : hostile) zip.add(name, "hostile");
    zip.add("drive:folder:named.png", "after the last colon");
    zip.write((source / "hostile.cst").string());

    // A link planted where a file will be written must be replaced, not followed.
    Unpacking run;
    writeText(outside / "target.wav", "keep me");
    fs::create_symlink(outside / "target.wav", run.temp / "4-2.wav");

    ASSERT_TRUE(run.extract((source / "hostile.cst").string()));
    EXPECT_EQ(readText(outside / "target.wav"), "keep me");
    EXPECT_FALSE(fs::is_symlink(run.temp / "4-2.wav"));
    EXPECT_EQ(readText(run.temp / "4-2.wav"), "press");
    EXPECT_EQ(filesUnder(outside.path()), std::vector<std::string>{"target.wav"});
    EXPECT_FALSE(fs::exists(run.temp.path().parent_path() / "escape.png"));
    EXPECT_EQ(readText(run.temp / "named.png"), "after the last colon");
    const std::vector<std::string> expected{"4-2.wav",      "MV3/boje.dat", "MV5/boje.dat",
                                            "MV7/boje.dat", "font.png",     "named.png"};
    EXPECT_EQ(filesUnder(run.temp.path()), expected);
}

// The zip command writes folder entries, its own order and its own flags.
TEST(DataArchive, ArchiveMadeByTheZipCommand) {
    TempDir tree;
    writeText(tree / "music.ogg", "music");
    writeText(tree / "mv3/boje.dat", "lower-case folder name");
    writeText(tree / "MV5/1.png", "five");
    writeText(tree / "MV7/1.png", "seven");
    writeText(tree / "MV13/13.png", "thirteen");
    writeText(tree / "HELP/GeneralHelp/Help2.png", "page two");
    const std::string archive = (tree / "made-by-zip.cst").string();
    const std::string command = "cd '" + tree.str() + "' && zip -q -r '" + archive + "' MV7 HELP mv3 MV13 MV5 music.ogg";
    ASSERT_EQ(std::system(command.c_str()), 0);

    Unpacking run;
    ASSERT_TRUE(run.extract(archive));
    EXPECT_EQ(readText(run.temp / "MV3/boje.dat"), "lower-case folder name");
    EXPECT_EQ(readText(run.temp / "MV13/13.png"), "thirteen");
    EXPECT_EQ(readText(run.temp / "Help/GeneralHelp/Help2.png"), "page two");
    EXPECT_EQ(readText(run.temp / "music.ogg"), "music");
}

// Text that deflates to many blocks, different in every member.
std::string memberText(const std::string& name, std::size_t lines) {
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) text += name + " line " + std::to_string(i * 7919 % 1000003) + "\n";
    return text;
}

TEST(DataArchive, ADamagedMemberCostsItselfAlone) {
    // A data set in which the damaged member comes early: every member after it must arrive.
    TempDir tree;
    std::map<std::string, std::string> files{{"Hint blink.wav", memberText("blink", 4000)}};
    for (int i = 0; i < 40; ++i) {
        const std::string number = std::to_string(i);
        files["after" + number + ".png"] = memberText(number, 300);
    }
    for (const char* size : {"3", "5", "7"})
        files[std::string("MV") + size + "/background.png"] = memberText(std::string("bg") + size, 2000);
    for (const auto& [name, text] : files) writeText(tree / name, text);
    const std::string deflated = (tree / "deflated.cst").string();
    // Listed in this order, the damaged member is the first one in the archive.
    ASSERT_EQ(std::system(("cd '" + tree.str() + "' && zip -q '" + deflated + "' 'Hint blink.wav' && zip -q -r '" +
                           deflated + "' . -x '*.cst'")
                              .c_str()),
              0);
    const std::string stored = (tree / "stored.cst").string();
    {
        RawZip zip;
        for (const auto& [name, text] : files) zip.add(name, text);
        zip.write(stored);
    }
    struct Case {
        const char* what;
        std::string archive;
        std::string member;
        std::function<void(ZipPatch&)> harm;
    };
    const std::vector<Case> cases{
        {"64 bytes damaged in deflated data", deflated, "Hint blink.wav", [](ZipPatch& p) { p.damage("Hint blink.wav"); }},
        {"64 bytes damaged in a size folder", deflated, "MV7/background.png",
         [](ZipPatch& p) { p.damage("MV7/background.png"); }},
        {"64 bytes damaged in stored data", stored, "Hint blink.wav", [](ZipPatch& p) { p.damage("Hint blink.wav"); }},
        {"more bytes than its entry says", stored, "after3.png", [](ZipPatch& p) { p.claimSize("after3.png", 100); }},
        {"fewer bytes than its entry says", deflated, "after3.png",
         [&](ZipPatch& p) { p.claimSize("after3.png", std::uint32_t(files["after3.png"].size() + 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir source;
        const std::string archive = (source / "damaged.cst").string();
        fs::copy_file(c.archive, archive);
        c.harm(*std::make_unique<ZipPatch>(archive));

        Unpacking run;
        ASSERT_TRUE(run.extract(archive)) << "the rest of the data set is there";
        EXPECT_EQ(run.messages, std::vector<std::string>{damagedMembersMessage(archive, {c.member})}) << "told once";
        EXPECT_FALSE(run.has(c.member)) << "no half-written file";
        for (const auto& [name, text] : files)
            if (name != c.member) {
                EXPECT_EQ(readText(run.temp / name), text) << name;
            }

        // In two steps, the damaged members of both are handed over, not told.
        const auto first = [](const std::string& path) { return path == "after0.png" || path == "Hint blink.wav"; };
        Unpacking twoSteps;
        std::unique_ptr<DataUnpacking> rest;
        std::vector<std::string> damaged;
        const auto keep = [&](const std::string& text) { twoSteps.messages.push_back(text); };
        ASSERT_TRUE(startDataArchive(archive, twoSteps.tempPath, true, keep, first, rest, &damaged));
        ASSERT_TRUE(rest);
        EXPECT_TRUE(rest->finish(keep, &damaged));
        EXPECT_TRUE(twoSteps.messages.empty());
        EXPECT_EQ(damaged, std::vector<std::string>{c.member});
        EXPECT_EQ(filesUnder(twoSteps.temp.path()), filesUnder(run.temp.path()));
    }
}

TEST(DataArchive, TenThousandMembersAndDoubledNamesStayInTheDataFolder) {
    TempDir source;
    RawZip zip = minimalDataSet();
    for (int i = 0; i < 10000; ++i) zip.add("Help/GeneralHelp/p" + std::to_string(i) + ".png", std::to_string(i));
    // The same name twice (and once more in another spelling of its folder): one file, the last.
    zip.add("MV3/boje.dat", "second");
    zip.add("mv3/boje.dat", "third");
    zip.write((source / "many.cst").string());

    Unpacking run;
    ASSERT_TRUE(run.extract((source / "many.cst").string()));
    EXPECT_TRUE(run.messages.empty());
    const std::vector<std::string> files = filesUnder(run.temp.path());
    EXPECT_EQ(files.size(), 10000u + 5u);
    for (const std::string& file : files) EXPECT_EQ(file.find(".."), std::string::npos) << file;
    EXPECT_EQ(readText(run.temp / "Help/GeneralHelp/p9999.png"), "9999");
    EXPECT_EQ(readText(run.temp / "MV3/boje.dat"), "third");
}

TEST(DataArchive, AnArchiveThatWouldUnpackTooLargeIsRefusedBeforeAnythingIsWritten) {
    TempDir tree;
    // 65 MB of zeros deflate to a few tens of kilobytes.
    {
        std::ofstream big(tree / "music.ogg", std::ios::binary);
        const std::string block(1 << 20, '\0');
        for (int i = 0; i < 65; ++i) big << block;
    }
    for (const char* size : {"3", "5", "7"}) writeText(tree / (std::string("MV") + size + "/boje.dat"), size);
    const std::string bomb = (tree / "bomb.cst").string();
    ASSERT_EQ(std::system(("cd '" + tree.str() + "' && zip -q -r '" + bomb + "' music.ogg MV3 MV5 MV7").c_str()), 0);
    ASSERT_LT(fs::file_size(bomb), 1u << 20);
    // A member that says it unpacks to 3 GiB.
    const std::string claims = (tree / "claims.cst").string();
    {
        RawZip zip = minimalDataSet();
        zip.add("intro.avi", "small");
        zip.write(claims);
        ZipPatch(claims).claimSize("intro.avi", 3u << 30);
    }
    for (const auto& [archive, megabytes] : {std::pair{bomb, 65}, std::pair{claims, 3072}}) {
        SCOPED_TRACE(archive);
        Unpacking run;
        EXPECT_FALSE(run.extract(archive));
        EXPECT_EQ(run.messages, std::vector<std::string>{"The data archive '" + archive + "' would unpack to " +
                                                         std::to_string(megabytes) +
                                                         " MB, more than the 64 MB a data set may take.\nAborting."});
        EXPECT_TRUE(fs::is_empty(run.temp.path())) << "nothing written";
    }
}

TEST(RequiredFiles, OnlyAnotherSizeFails) {
    TempDir folder;
    writeText(folder / "exact.png", "12345");
    writeText(folder / "empty.png", "");
    writeText(folder / "Help/GeneralHelp/help1.png", "abc");
    fs::create_directories(folder / "folder.png");
    writeText(folder / "wrong.png", "1234");
    const std::string root = folder.str() + "/";
    struct Case {
        const char* what;
        std::map<std::string, std::uint64_t> table;
        std::optional<std::string> mismatch;
    };
    const std::vector<Case> cases{
        {"sizes as listed", {{"exact.png", 5}, {"HELP/GeneralHelp/Help1.png", 3}}, std::nullopt},
        {"missing, empty or a folder: accepted", {{"absent.png", 9}, {"empty.png", 9}, {"folder.png", 9}}, std::nullopt},
        {"another size", {{"exact.png", 5}, {"wrong.png", 5}}, "wrong.png"},
        {"another size, other spelling", {{"HELP/GENERALHELP/HELP1.PNG", 4}}, "HELP/GENERALHELP/HELP1.PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SizeMismatch> found = firstSizeMismatch(root, c.table);
        EXPECT_EQ(found ? std::optional<std::string>(found->path) : std::nullopt, c.mismatch);
    }
    const auto wrong = firstSizeMismatch(root, {{"wrong.png", 5}});
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->expected, 5u);
    EXPECT_EQ(wrong->found, 4u);
}

TEST(RequiredFiles, EveryProblemIsToldAndOnlyANeededFileEndsTheGame) {
    using Kind = DataFileProblem::Kind;
    TempDir folder;
    writeText(folder / "exact.png", "12345");
    writeText(folder / "MV3/prozori-shaped.dat", "");
    writeText(folder / "Hint blink.wav", "");
    writeText(folder / "MV3/Boje.dat", "1 2 3 4 5");
    writeText(folder / "MV7/t1.png", "");
    writeText(folder / "MV7/prozori-shaped.dat", "");
    fs::resize_file(folder / "MV7/prozori-shaped.dat", kTextFileLimitBytes + 1);
    const std::string root = folder.str() + "/";
    const std::map<std::string, std::uint64_t> table{{"exact.png", 5},      {"MV3/prozori-shaped.dat", 400},
                                                     {"Hint blink.wav", 9}, {"MV3/boje.dat", 237},
                                                     {"font.png", 20},      {"music.ogg", 30}};
    const std::vector<std::string> needed{"MV7/background.png", "MV7/t1.png", "MV7/prozori-shaped.dat", "exact.png"};
    struct Case {
        const char* what;
        std::vector<std::string> damaged;
        std::function<bool(const std::string&)> which;
        std::vector<std::string> needed;
        std::vector<DataFileProblem> problems;
        std::string message;
    };
    const std::vector<Case> cases{
        {"all of them, those that end the game first",
         {"MV7/1@2x.png"},
         {},
         {},
         {{"MV3/boje.dat", Kind::OtherSize, 237, 9, true},
          {"MV3/prozori-shaped.dat", Kind::Empty, 0, 0, true},
          {"font.png", Kind::Missing, 0, 0, true},
          {"MV7/1@2x.png", Kind::Damaged, 0, 0, false},
          {"Hint blink.wav", Kind::Empty, 0, 0, false},
          {"music.ogg", Kind::Missing, 0, 0, false}},
         "The data file 'MV3/boje.dat' has 9 bytes instead of 237.\n"
         "the data file 'MV3/prozori-shaped.dat' is empty.\n"
         "the data file 'font.png' is missing.\n"
         "the data file 'MV7/1@2x.png' is damaged in the data archive.\n"
         "the data file 'Hint blink.wav' is empty.\n"
         "the data file 'music.ogg' is missing.\n"
         "Aborting."},
        {"a size folder's needed files, whatever their size",
         {"MV7/background.png"},
         [](const std::string& path) { return path.rfind("MV7", 0) == 0 || path == "exact.png"; },
         needed,
         {{"MV7/background.png", Kind::Damaged, 0, 0, true},
          {"MV7/t1.png", Kind::Empty, 0, 0, true},
          {"MV7/prozori-shaped.dat", Kind::TooLarge, 0, kTextFileLimitBytes + 1, true}},
         "The data file 'MV7/background.png' is damaged in the data archive.\n"
         "the data file 'MV7/t1.png' is empty.\n"
         "the data file 'MV7/prozori-shaped.dat' has 1048577 bytes, more than any data file.\n"
         "Aborting."},
        {"a damaged member is told as damaged only",
         {"music.ogg"},
         [](const std::string& path) { return path == "music.ogg"; },
         {},
         {{"music.ogg", Kind::Damaged}},
         "The data file 'music.ogg' is damaged in the data archive.\nThe game goes on without it."},
        {"sounds: the game goes on",
         {"4-2.wav"},
         [](const std::string& path) { return path.find(".wav") != std::string::npos; },
         {},
         {{"4-2.wav", Kind::Damaged}, {"Hint blink.wav", Kind::Empty}},
         "The data file '4-2.wav' is damaged in the data archive.\n"
         "the data file 'Hint blink.wav' is empty.\nThe game goes on without them."},
        {"nothing wrong", {}, [](const std::string& path) { return path == "exact.png"; }, {"exact.png"}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<DataFileProblem> found = dataFileProblems(root, table, c.damaged, c.which, c.needed);
        EXPECT_EQ(found, c.problems);
        if (!found.empty()) {
            EXPECT_EQ(dataProblemsMessage(found), c.message);
        }
    }

    // The rule, file by file.
    for (const char* needed : {"font.png", "MV3/t1.png", "MV7/background.png", "MV3/prozori-shaped.dat",
                               "prozori-start.dat", "start.png"})
        EXPECT_FALSE(gameGoesOnWithout(needed)) << needed;
    for (const char* spare : {"Hint blink.wav", "music.ogg", "intro.avi", "HELP/GeneralHelp/Help1.png",
                              "MV3/boje.dat", "Velna.ttf", "Hint Aborted.pk", "MV3/prozori-fs.dat"})
        EXPECT_TRUE(gameGoesOnWithout(spare)) << spare;

    // A long list stays a box that fits the screen.
    std::vector<DataFileProblem> many;
    for (int i = 0; i < 330; ++i) many.push_back({std::to_string(i) + ".wav", Kind::Damaged});
    const std::string text = dataProblemsMessage(many);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 13) << text;
    EXPECT_NE(text.find("And 318 more files of the data set.\nThe game goes on without them."), std::string::npos);
}

#ifdef MORVIK_TEST_ARCHIVE
// The shipped archive unpacks to exactly what unzip makes of its root, size and help folders,
// and passes the required-file check; a file of another size fails it.
TEST(DataArchive, GeneratedArchiveMatchesUnzip) {
    Unpacking run;
    ASSERT_TRUE(run.extract(MORVIK_TEST_ARCHIVE));
    TempDir reference;
    const std::string command = "unzip -q -o '" + std::string(MORVIK_TEST_ARCHIVE) + "' -d '" + reference.str() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::vector<std::string> ours = filesUnder(run.temp.path());
    EXPECT_EQ(ours, filesUnder(reference.path()));
    for (const std::string& file : ours) EXPECT_EQ(readText(run.temp / file), readText(reference / file)) << file;
    for (const char* folder : {"MV3", "MV5", "MV7", "MV11", "MV13", "Help/GeneralHelp", "Help/ContextHelp"})
        EXPECT_TRUE(fs::is_directory(run.temp / folder)) << folder;

    EXPECT_FALSE(firstSizeMismatch(run.tempPath, requiredFiles()));
    writeText(run.temp / "MV3/boje.dat", readText(run.temp / "MV3/boje.dat") + " ");
    const auto mismatch = firstSizeMismatch(run.tempPath, requiredFiles());
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->path, "MV3/boje.dat");
    fs::remove(run.temp / "MV3/boje.dat");
    EXPECT_FALSE(firstSizeMismatch(run.tempPath, requiredFiles())) << "a missing file is accepted";
}
#endif

} // namespace
} // namespace morvik
