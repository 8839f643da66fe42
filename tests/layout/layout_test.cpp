#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "layout/layout.h"

namespace morvik {
namespace {

LayoutTable read(const std::string& text, bool mainWindow = true) {
    std::istringstream in(text);
    return readLayout(in, mainWindow);
}

TEST(LayoutLines, NumbersStandInTheOrderTopLeftHeightWidth) {
    const struct {
        const char* text;
        const char* key;
        LayoutRect rect;
    } cases[] = {
        {"bar: 5 10 20 300\n", "bar:", {10, 5, 300, 20}},
        {"Bar: 5 10 20 300\n", "bar:", {10, 5, 300, 20}},
        {"time: 10 20\n", "time:", {20, 10, 0, 0}},
        {"frame: 1 2 # 3 4\n", "frame:", {2, 1, 0, 0}},
        {"frame: 50 40 300 320 # the board\n", "frame:", {40, 50, 320, 300}},
        {"points: 1 12px 7 8\n", "points:", {12, 1, 0, 0}},
        {"moves: 1 x 7 8\n", "moves:", {0, 1, 0, 0}},
        {"undo: -4 +6 10 20 99 99\n", "undo:", {6, -4, 20, 10}},
        {"\t  hint:\t3   4  5 6   \r\n", "hint:", {4, 3, 6, 5}},
        {"menu: 1 1 1 1\nmenu: 2 2 2 2", "menu:", {2, 2, 2, 2}},
        {"redo: 99999999999 1 1 1\n", "redo:", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const LayoutTable table = read(c.text);
        ASSERT_TRUE(table.count(c.key)) << c.text;
        EXPECT_EQ(table.at(c.key), c.rect) << c.text;
    }
}

TEST(LayoutLines, CommentsBlankLinesAndSplitKeysAddNothingUsable) {
    const LayoutTable table = read("# a comment\n\n   \nstat : 1 2 3 4\n\xe9t\xe9: 1 2 3 4\n");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.count("stat"));
    EXPECT_FALSE(table.count("stat:"));
    EXPECT_TRUE(table.count("\xe9t\xe9:")) << "bytes above 0x7f belong to the key";
}

TEST(LayoutLines, CarriageReturnsReadLikePlainLineEnds) {
    const std::string lf = "background: 0 0 600 800\nframe: 100 50 200 300\n";
    std::string crlf;
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(read(lf), read(crlf));
}

TEST(LayoutLines, OnlyTheMainWindowLowerCasesItsKeys) {
    const LayoutTable start = read("Size: 0 0 600 800\n", false);
    EXPECT_TRUE(start.count("Size:"));
    EXPECT_FALSE(start.count("size:"));
}

TEST(LayoutFitting, TheBackgroundIsCentredOnTheScreen) {
    LayoutTable table = read("background: 7 9 600 800\nframe: 100 50 200 300\n");
    fitLayout(table, {1024, 738}, false);
    EXPECT_EQ(table["background:"], (LayoutRect{112, 69, 800, 600}));
    EXPECT_EQ(table["frame:"], (LayoutRect{50, 100, 300, 200}));
}

TEST(LayoutFitting, FullScreenStretchesEveryRectangle) {
    LayoutTable table = read("background: 0 0 600 800\nframe: 100 50 200 300\n");
    fitLayout(table, {1600, 1170}, true);
    EXPECT_EQ(table["background:"], (LayoutRect{0, 0, 1600, 1170}));
    EXPECT_EQ(table["frame:"], (LayoutRect{100, 195, 600, 390}));
}

TEST(LayoutFitting, ABackgroundWithoutSizeStaysUnscaled) {
    LayoutTable table = read("frame: 100 50 200 300\n");
    fitLayout(table, {1600, 1170}, true);
    EXPECT_EQ(table["frame:"], (LayoutRect{50, 100, 300, 200}));
    EXPECT_EQ(table["background:"], (LayoutRect{800, 585, 0, 0}));
}

TEST(LayoutFitting, ExtremeNumbersStopAtTheEndsOfTheirRange) {
    LayoutTable table = read("background: 0 0 1 -2147483648\nframe: 2147483647 -2147483648 7 -3\n");
    fitLayout(table, {800, 600}, false);
    EXPECT_EQ(table["background:"], (LayoutRect{1073742224, 299, INT32_MIN, 1}));

    fitLayout(table, {800, 600}, true);
    EXPECT_EQ(table["background:"], (LayoutRect{0, 0, 800, 600}));
    EXPECT_EQ(table["frame:"], (LayoutRect{800, INT32_MAX, 0, 4200}));
}

TEST(LayoutFile, AMissingFileGivesAnEmptyTableAndTheNameIgnoresCase) {
    EXPECT_TRUE(loadLayout("/nonexistent/prozori-start.dat", false).empty());

    const auto folder = std::filesystem::temp_directory_path() / ("layout-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Prozori-Start.dat") << "size: 0 0 480 640";  // no final line end
    const LayoutTable table = loadLayout((folder / "prozori-start.dat").string(), false);
    EXPECT_EQ(table.at("size:"), (LayoutRect{0, 0, 640, 480}));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace morvik
