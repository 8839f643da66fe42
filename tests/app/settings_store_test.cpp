// The configuration file as the program finds it: a damaged file is kept aside once, replaced by
// a clean one with every entry that could be read, and a sound file is left alone; hostile text
// never trips a toolkit assertion.
#include "app/settings_text.h"
#include "app/wx_settings_store.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <wx/init.h>
#include <wx/string.h>

namespace morvik {
namespace {

using test::readText;
using test::TempDir;

const char* const kSound = "MusicOn=0\n[ANNA]\nOldGameData=3 1 2\n[ANNA/MV3/BASIC]\nTotalWins=4\n";

TEST(SettingsFile, ADamagedFileIsKeptAsideOnceAndReplacedByWhatCouldBeRead) {
    wxInitializer toolkit;
    const std::pair<const char*, std::string> cases[] = {
        {"lines without a value", std::string(kSound) + "this line is no entry\nnor this one\n"},
        {"a group that never closes", std::string(kSound) + "[BROKEN\nSoundsOn=1\n"},
        {"bytes of another file", std::string(kSound) + std::string("\x01\x02\xff\xfe garbage\n", 14)},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        const std::string file = (dir / "MorvikAppDemo.conf").string();
        std::ofstream(file, std::ios::binary) << text;
        {
            WxSettingsStore store(file);
            ASSERT_EQ(store.damagedCopy(), file + ".damaged");
            EXPECT_EQ(readText(store.damagedCopy()), text) << "the damaged text is kept as it was";
            EXPECT_FALSE(store.readBool("MusicOn", true));
            EXPECT_EQ(store.readLong("ANNA/MV3/BASIC/TotalWins", 0), 4);
            std::string saved;
            EXPECT_TRUE(store.readString("ANNA/OldGameData", saved));
            EXPECT_EQ(saved, "3 1 2");
        }
        const std::string clean = readText(file);
        EXPECT_EQ(clean.find("garbage"), std::string::npos) << clean;
        EXPECT_EQ(clean.find("no entry"), std::string::npos) << clean;
        WxSettingsStore again(file);
        EXPECT_EQ(again.damagedCopy(), "") << "the clean file is not damaged: the warning came once";
        EXPECT_EQ(again.readLong("ANNA/MV3/BASIC/TotalWins", 0), 4);
    }
}

TEST(SettingsFile, ASoundFileAndNoFileAreLeftAlone) {
    wxInitializer toolkit;
    TempDir dir;
    const std::string file = (dir / "MorvikAppDemo.conf").string();
    {
        WxSettingsStore missing(file);
        EXPECT_EQ(missing.damagedCopy(), "");
    }
    std::ofstream(file) << kSound;
    WxSettingsStore store(file);
    EXPECT_EQ(store.damagedCopy(), "");
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    EXPECT_EQ(readText(file), kSound);
}

// A toolkit assertion anywhere while a file is read, cleaned and written back fails the test.
int assertions = 0;
void recordAssertion(const wxString& file, int line, const wxString&, const wxString& cond, const wxString& msg) {
    ++assertions;
    ADD_FAILURE() << "toolkit assertion at " << file.utf8_string() << ":" << line << ": " << cond.utf8_string() << " "
                  << msg.utf8_string();
}

TEST(SettingsFile, HostileTextIsReadWithoutAToolkitAssertionKeepingWhatCanBeRead) {
    wxInitializer toolkit;
    const wxAssertHandler_t previous = wxSetAssertHandler(recordAssertion);
    std::vector<std::pair<std::string, std::string>> cases = {
        {"an entry without a name", "=value\n"},
        {"a name that is only an escape", "\\=value\n"},
        {"a name ending in a separator", "a/=b\n"},
        {"a name that is a separator", "/=/\n"},
        {"a name with a separator inside", "[ANNA]\nMV3/BASIC=7\n"},
        {"a name with a space and a separator", "Name<\" /a=x\n"},
        {"an empty group", "[]\n=x\n"},
        {"groups going up", "[..]\n[../..]\nx=1\n[a/../../b]\n=2\n"},
        {"a NUL byte", std::string("a=1\0b=2\n", 9)},
        {"a group that never closes", "[open\nx=1\n"},
        {"an escape at the end", "x\\"},
        {"the toolkit's immutable mark alone", "!=x\n"},
        {"a group that comes twice", "[ANNA]\nx=1\n[BO]\n[ANNA]\ny=2\n"},
        {"one group spelt three ways", "[a]\nx=1\n[/a/]\ny=2\n[A//]\nz=3\n"},
        {"a group named by dots", "[./a]\nx=1\n[a/.]\ny=2\n"},
        {"a name after the immutable mark", "!MusicOn=1\n"},
        {"carriage returns", "\r\r=\r[\r]\r"},
    };
    // Bytes of any kind, from a fixed seed, in files of every length up to a few kilobytes.
    std::mt19937 bytes(20270102);
    for (int i = 0; i < 200; ++i) {
        std::string text(bytes() % 4096, '\0');
        for (char& c : text) c = static_cast<char>(bytes() % 8 == 0 ? "=/[]\\\n"[bytes() % 6] : bytes());
        cases.emplace_back("random bytes " + std::to_string(i), text);
    }
    for (const auto& [what, hostile] : cases) {
        SCOPED_TRACE(what);
        TempDir dir;
        const std::string file = (dir / "MorvikAppDemo.conf").string();
        std::ofstream(file, std::ios::binary) << kSound << hostile;
        {
            WxSettingsStore store(file);
            EXPECT_EQ(store.readLong("ANNA/MV3/BASIC/TotalWins", 0), 4) << "what can be read is kept";
            store.writeLong("ANNA/MV3/BASIC/TotalWins", 5);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(parseSettingsText(readText(file)).problems, 0) << "the file written back is clean";
        EXPECT_EQ(parseSettingsText(hostile).toolkitAssertions, 0);
        WxSettingsStore again(file);
        EXPECT_EQ(again.damagedCopy(), "");
        EXPECT_EQ(again.readLong("ANNA/MV3/BASIC/TotalWins", 0), 5);
    }
    wxSetAssertHandler(previous);
    EXPECT_EQ(assertions, 0);
}

TEST(SettingsFile, AFileFarLargerThanAnyConfigurationIsSetAsideUnread) {
    wxInitializer toolkit;
    TempDir dir;
    const std::string file = (dir / "MorvikAppDemo.conf").string();
    {
        std::ofstream out(file, std::ios::binary);
        out << kSound;
        out << std::string(kSettingsFileLimit, '#');
    }
    const auto size = std::filesystem::file_size(file);
    WxSettingsStore store(file);
    EXPECT_EQ(store.damagedCopy(), file + ".damaged");
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged"), size) << "set aside whole, not copied";
    EXPECT_FALSE(store.has("MusicOn"));
    EXPECT_FALSE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 4096u);
}

} // namespace
} // namespace morvik
