#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "layout/layout.h"
#include "support/temp_dir.h"
#include "layout/layout_view.h"

namespace morvik {
namespace {

// Keys are lower-cased by default, because mainWindow is true unless a test passes false.
LayoutTable read(const std::string& text, bool mainWindow = true) {
    std::istringstream in(text);
    return readLayout(in, mainWindow);
}

// The text gives top, left, height, width, but LayoutRect is x, y, width, height, so "5 10 20 300"
// becomes {10, 5, 300, 20}. Reading stops at the first thing that is not a number and the
// remaining fields stay 0: "1 12px 7 8" keeps top 1 and left 12 only. Numbers after the fourth are
// ignored, a repeated key takes its last line, and a first number too large for an int leaves the
// whole rectangle at zero.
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
        // ASSERT rather than EXPECT, since at() throws when the key is missing.
        ASSERT_TRUE(table.count(c.key)) << c.text;
        EXPECT_EQ(table.at(c.key), c.rect) << c.text;
    }
}

TEST(LayoutLines, CommentsBlankLinesAndSplitKeysAddNothingUsable) {
    // A blank before the colon ends the key, so "stat : 1 2 3 4" is stored as "stat" and a lookup
    // of "stat:" does not find it. That entry and the one with high bytes make up the two counted
    // below.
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

// The position in the file is replaced, 7 and 9 here: x is (1024 - 800) / 2 = 112 and y is (738 -
// 600) / 2 = 69. The frame does not move along, because its position counts from the background's
// corner.
TEST(LayoutFitting, TheBackgroundIsCentredOnTheScreen) {
    LayoutTable table = read("background: 7 9 600 800\nframe: 100 50 200 300\n");
    fitLayout(table, {1024, 738}, false);
    EXPECT_EQ(table["background:"], (LayoutRect{112, 69, 800, 600}));
    EXPECT_EQ(table["frame:"], (LayoutRect{50, 100, 300, 200}));
}

// The two axes would need different factors here, 1600 / 800 = 2 and 1170 / 600 = 1.95. The
// background takes the screen's size outright, and scaling the frame is left to the view.
TEST(LayoutFitting, FullScreenCoversTheScreenAndLeavesTheRectanglesInLayoutPixels) {
    LayoutTable table = read("background: 0 0 600 800\nframe: 100 50 200 300\n");
    fitLayout(table, {1600, 1170}, true);
    EXPECT_EQ(table["background:"], (LayoutRect{0, 0, 1600, 1170}));
    EXPECT_EQ(table["frame:"], (LayoutRect{50, 100, 300, 200}));
}

// With no size to divide by, nothing is scaled, and the zero-sized background is centred at 1600 /
// 2 = 800 and 1170 / 2 = 585.
TEST(LayoutFitting, ABackgroundWithoutSizeStaysUnscaled) {
    LayoutTable table = read("frame: 100 50 200 300\n");
    fitLayout(table, {1600, 1170}, true);
    EXPECT_EQ(table["frame:"], (LayoutRect{50, 100, 300, 200}));
    EXPECT_EQ(table["background:"], (LayoutRect{800, 585, 0, 0}));
}

TEST(LayoutFitting, ExtremeNumbersStopAtTheEndsOfTheirRange) {
    LayoutTable table = read("background: 0 0 1 -2147483648\nframe: 2147483647 -2147483648 7 -3\n");
    fitLayout(table, {800, 600}, false);
    // Centring computes 800 + 2147483648 = 2147484448, which no longer fits 32 bits, before
    // halving it to 1073742224. The arithmetic therefore has to be wider than int.
    EXPECT_EQ(table["background:"], (LayoutRect{1073742224, 299, INT32_MIN, 1}));
    // Both coordinates of the frame already sit at the ends of the int range, so multiplying by
    // 3.5 must clamp them instead of wrapping round.
    scaleLayout(table, 3.5);
    EXPECT_EQ(table["frame:"].x, INT32_MIN);
    EXPECT_EQ(table["frame:"].y, INT32_MAX);
    const LayoutView view = fitView(INT32_MAX, 1, 800, 600);
    EXPECT_GT(view.factor, 0);
    EXPECT_EQ(view.toWindow({0, 0, INT32_MAX, 1}).width, 800);
}

// One factor for both axes, centred, at the sizes a player's window takes.
TEST(LayoutView, ScalesByOneFactorAndCentres) {
    // The factor is the smaller of the two ratios and the offsets share out what is left. For 1920
    // x 1080 that is 1080 / 740, about 1.459: the layout becomes about 1810 wide, leaving 55 on
    // each side, and the frame's x is 55 + 50 * 1.459, rounded to 128.
    const struct {
        int windowWidth, windowHeight;
        double factor;
        int offsetX, offsetY;
        LayoutRect frame;  // "frame:" at 50, 100, 300 × 200 in a 1240 × 740 layout
    } cases[] = {
        {1240, 740, 1.0, 0, 0, {50, 100, 300, 200}},     // the natural size: unchanged
        {2480, 1480, 2.0, 0, 0, {100, 200, 600, 400}},   // twice as large
        {620, 740, 0.5, 0, 185, {25, 235, 150, 100}},    // narrow: bands above and below
        {1240, 370, 0.5, 310, 0, {335, 50, 150, 100}},   // low: bands left and right
        {1920, 1080, 1080.0 / 740, 55, 0, {128, 146, 438, 292}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.windowWidth) + " x " + std::to_string(c.windowHeight));
        const LayoutView view = fitView(1240, 740, c.windowWidth, c.windowHeight);
        EXPECT_DOUBLE_EQ(view.factor, c.factor);
        EXPECT_EQ(view.offsetX, c.offsetX);
        EXPECT_EQ(view.offsetY, c.offsetY);
        EXPECT_EQ(view.toWindow({50, 100, 300, 200}), c.frame);
        // The pointer over the frame's corner cell lands back in the layout's frame.
        int x = 0, y = 0;
        // One window pixel covers two layout pixels at factor 0.5, hence the tolerance of 2: in
        // the narrow window x = 26 maps back to 52.
        view.toLayout(c.frame.x + 1, c.frame.y + 1, x, y);
        EXPECT_GE(x, 50);
        EXPECT_LE(x, 52);
        EXPECT_GE(y, 100);
        EXPECT_LE(y, 102);
    }
    // Rectangles that touch in the layout still touch when scaled.
    const LayoutView odd = fitView(1240, 740, 1001, 900);
    // The factor is 1001 / 1240, so the shared edge at 333 falls near 268.8. Both rectangles have
    // to round it to the same pixel, or a gap or an overlap would show.
    const LayoutRect left = odd.toWindow({0, 0, 333, 10}), right = odd.toWindow({333, 0, 333, 10});
    EXPECT_EQ(left.x + left.width, right.x);
    // No size, no scaling.
    EXPECT_DOUBLE_EQ(fitView(0, 0, 800, 600).factor, 1.0);
}

TEST(LayoutView, AWindowIsPlacedInsideTheWorkArea) {
    // A wanted size of 0 x 0 means the natural size, shrunk by one factor if the area is smaller:
    // 1024 / 1240 turns 740 into 611. A size the player chose is instead limited on each axis by
    // itself, so 1500 x 800 becomes 1024 x 768. The position counts from the area's corner, not
    // the screen's.
    const struct {
        const char* what;
        int areaWidth, areaHeight, wantedWidth, wantedHeight;
        LayoutRect placed;
    } cases[] = {
        {"fits: natural size, centred", 1280, 984, 0, 0, {20, 122, 1240, 740}},
        {"1024 x 768 screen: shrunk by one factor", 1024, 768, 0, 0, {0, 78, 1024, 611}},
        {"1280 x 720 less a 40 px panel", 1280, 680, 0, 0, {70, 0, 1139, 680}},
        {"1366 x 768 below a 27 px panel", 1366, 741, 0, 0, {63, 0, 1240, 740}},
        {"the player's size", 1920, 1080, 1500, 800, {210, 140, 1500, 800}},
        {"the player's size, larger than the area", 1024, 768, 1500, 800, {0, 0, 1024, 768}},
        {"never below half the natural size", 1920, 1080, 100, 100, {650, 355, 620, 370}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placeInArea(1240, 740, c.areaWidth, c.areaHeight, c.wantedWidth, c.wantedHeight), c.placed);
    }
    // The factor stops at 1, so spare room never enlarges anything.
    EXPECT_DOUBLE_EQ(shrinkToFit(640, 640, 1280, 680), 1.0);
    EXPECT_DOUBLE_EQ(shrinkToFit(640, 640, 1280, 320), 0.5);
}

TEST(LayoutFile, AMissingFileGivesAnEmptyTableAndTheNameIgnoresCase) {
    EXPECT_TRUE(loadLayout("/nonexistent/prozori-start.dat", false).empty());

    const test::TempDir folder{"morvik-layout-test"};
    std::ofstream(folder / "Prozori-Start.dat") << "size: 0 0 480 640";  // no final line end
    const LayoutTable table = loadLayout((folder / "prozori-start.dat").string(), false);
    EXPECT_EQ(table.at("size:"), (LayoutRect{0, 0, 640, 480}));

    // A file larger than any layout is not read: 3 GiB, sparse on disk, of one endless line.
    std::ofstream(folder / "huge.dat") << "size: 0 0 480 640 ";
    std::filesystem::resize_file(folder / "huge.dat", std::uintmax_t{3} << 30);
    EXPECT_TRUE(loadLayout((folder / "huge.dat").string(), false).empty());
}

} // namespace
} // namespace morvik
