// The configuration file as the program finds it: a damaged file is kept aside once, replaced by
// a clean one with every entry that could be read, and a sound file is left alone.
#include "app/wx_settings_store.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <wx/init.h>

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

} // namespace
} // namespace morvik
