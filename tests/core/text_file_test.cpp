// Reading the text data files whole, within a limit: a huge, sparse, growing or special file
// never costs more than the limit, and never blocks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "support/temp_dir.h"

namespace morvik {
namespace {

// A file of `size` bytes that takes no disk space: it reads as zeros.
void makeSparseFile(const std::filesystem::path& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

TEST(TextFile, ReadsWithinTheLimitAndRefusesBeyondIt) {
    test::TempDir dir;
    const auto file = [&](const char* name) { return (dir.path() / name).string(); };
    std::ofstream(file("small.dat")) << "1 2 3\n";
    std::ofstream(file("limit.dat")) << std::string(100, 'x');
    std::ofstream(file("over.dat")) << std::string(101, 'x');
    std::ofstream(file("empty.dat"));
    makeSparseFile(file("huge.dat"), off_t{3} << 30);
    ASSERT_EQ(::mkfifo(file("pipe.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(file("folder.dat"));
    struct Case {
        const char* name;
        std::size_t limit;
        TextFileRead result;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"small.dat", kTextFileLimitBytes, TextFileRead::Read, 6},
        {"limit.dat", 100, TextFileRead::Read, 100},
        {"over.dat", 100, TextFileRead::TooLarge, 0},
        {"empty.dat", kTextFileLimitBytes, TextFileRead::Read, 0},
        {"huge.dat", kTextFileLimitBytes, TextFileRead::TooLarge, 0},
        {"pipe.dat", kTextFileLimitBytes, TextFileRead::NotAFile, 0},
        {"folder.dat", kTextFileLimitBytes, TextFileRead::NotAFile, 0},
        {"absent.dat", kTextFileLimitBytes, TextFileRead::Missing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "left over";
        EXPECT_EQ(readTextFile(file(c.name), text, c.limit), c.result);
        EXPECT_EQ(text.size(), c.bytes);
        EXPECT_EQ(textFileProblem(file(c.name), c.result, c.limit).empty(),
                  c.result == TextFileRead::Read || c.result == TextFileRead::Missing);
    }
    EXPECT_EQ(textFileProblem("/d/boje.dat", TextFileRead::TooLarge),
              "'/d/boje.dat' has more than 1048576 bytes, more than any data file");
}

TEST(TextFile, AFileThatGrowsPastTheLimitWhileItIsReadIsRefused) {
    // /dev/zero stands in for a file that never ends: a character device, refused unread.
    std::string text;
    EXPECT_EQ(readTextFile("/dev/zero", text), TextFileRead::NotAFile);
    // /proc files say they hold nothing and then give their text: the limit is counted on
    // what is read, not on what the size said.
    EXPECT_EQ(readTextFile("/proc/self/maps", text, 10), TextFileRead::TooLarge);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(readTextFile("/proc/self/maps", text), TextFileRead::Read);
    EXPECT_FALSE(text.empty());
}

} // namespace
} // namespace morvik
