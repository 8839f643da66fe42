// A second run of the generator into a fresh folder gives the same bytes as the build's run.

#include <gtest/gtest.h>

#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(DataGenerator, ASecondRunGivesIdenticalFiles) {
    const morvik::test::TempDir scratch{"morvik-datagen"};
    const fs::path& dir = scratch.path();
    const std::string command = std::string("\"") + MORVIK_TEST_DATAGEN + "\" --staging \"" + (dir / "staging").string() +
                                "\" --archive \"" + (dir / "default.cst").string() + "\" --help-book \"" +
                                (dir / "mrv.htb").string() + "\" --web-page \"" + (dir / "morvik.html").string() + "\" --about \"" + (dir / "about.png").string() +
                                "\" --contact-sheet \"" + (dir / "sheet.png").string() + "\" --required-source \"" +
                                (dir / "required_files.cpp").string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string archive = readAll(dir / "default.cst");
    EXPECT_GT(archive.size(), 1000000u);
    EXPECT_TRUE(archive == readAll(MORVIK_TEST_ARCHIVE)) << "default.cst differs between runs";
    EXPECT_TRUE(readAll(dir / "mrv.htb") == readAll(MORVIK_TEST_HELP_BOOK)) << "mrv.htb differs between runs";
    EXPECT_TRUE(readAll(dir / "about.png") == readAll(MORVIK_TEST_ABOUT)) << "about.png differs between runs";
    EXPECT_TRUE(readAll(dir / "morvik.html") == readAll(MORVIK_TEST_WEB_PAGE)) << "morvik.html differs between runs";
}
