// Every picture of the data set read back through wxImage: it loads, it has an alpha channel
// exactly where the game uploads RGBA, and the pictures with fixed rules keep them.

#include "data_archive.h"
#include "layout_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

using namespace datatest;

namespace {

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool hasTransparency(const wxImage& image) {
    const unsigned char* alpha = image.GetAlpha();
    for (long i = 0, n = long(image.GetWidth()) * image.GetHeight(); i < n; ++i)
        if (alpha[i] < 255) return true;
    return false;
}

const std::string kDoubleSize = "@2x.png";

bool isDoubleSize(const std::string& name) {
    return name.size() > kDoubleSize.size() && lower(name).ends_with(lower(kDoubleSize));
}

std::string withoutDoubleSizeSuffix(const std::string& name) {
    return isDoubleSize(name) ? name.substr(0, name.size() - kDoubleSize.size()) + ".png" : name;
}

} // namespace

TEST(DataPictures, EveryPictureLoadsWithTheChannelsItIsUploadedWith) {
    // Uploaded as RGB (or drawn as an opaque picture): the tile, the hidden tile, the
    // backgrounds, the screen pictures and the logo pictures. Every other one goes up as RGBA.
    const std::set<std::string> rgbCommon{"welcome.png", "start.png", "exit.png", "mv-start.png", "mv-end.png"};
    const std::set<std::string> rgbPerSize{"t1.png", "hidden.png", "background.png"};
    int pictures = 0;
    for (const auto& [name, bytes] : archive()) {
        if (lower(name).size() < 4 || lower(name).substr(lower(name).size() - 4) != ".png") continue;
        ++pictures;
        const wxImage image = loadPicture(bytes);
        ASSERT_TRUE(image.IsOk()) << name;
        // A 2x picture is uploaded as its ordinary one is.
        const std::string ordinary = withoutDoubleSizeSuffix(lower(name));
        const bool common = name.find('/') == std::string::npos, perSize = lower(name).rfind("mv", 0) == 0;
        if ((common && rgbCommon.count(ordinary)) || (perSize && rgbPerSize.count(baseName(ordinary)))) {
            EXPECT_FALSE(image.HasAlpha()) << name;
        } else {
            ASSERT_TRUE(image.HasAlpha()) << name << " would fail its RGBA upload";
            EXPECT_TRUE(hasTransparency(image)) << name << " has an alpha channel but nothing transparent";
        }
    }
    EXPECT_GT(pictures, 100);
}

// Each picture is there a second time, drawn at twice the pixels for desktops at scale 2
// (the 3 x 3 board's cell pictures at 400), with the channels of the ordinary one. The intro's still is the video's last frame and
// keeps the video's one size.
TEST(DataPictures, EveryPictureHasItsTwiceSizePictureWithTheSameChannels) {
    int pairs = 0;
    for (const auto& [name, bytes] : archive()) {
        if (!lower(name).ends_with(".png")) continue;
        const std::string doubled = name.substr(0, name.size() - 4) + kDoubleSize;
        if (isDoubleSize(name)) {
            EXPECT_TRUE(archive().count(withoutDoubleSizeSuffix(name))) << name << " has no ordinary picture";
            continue;
        }
        if (lower(name) == "welcome.png") {
            EXPECT_FALSE(archive().count(doubled)) << doubled;
            continue;
        }
        ASSERT_TRUE(archive().count(doubled)) << name;
        const wxImage once = loadPicture(bytes), twice = loadPicture(archive().at(doubled));
        ASSERT_TRUE(once.IsOk() && twice.IsOk()) << name;
        // The 3 x 3 board's cell pictures carry more: its cells are shown larger than 128 pixels.
        const bool detailed = twice.GetWidth() == 400 && lower(name).rfind("mv3/", 0) == 0;
        EXPECT_EQ(twice.GetWidth(), detailed ? 400 : 2 * once.GetWidth()) << name;
        EXPECT_EQ(twice.GetWidth() * once.GetHeight(), twice.GetHeight() * once.GetWidth()) << name;
        EXPECT_EQ(twice.HasAlpha(), once.HasAlpha()) << name;
        ++pairs;
    }
    EXPECT_GT(pairs, 100);
}

TEST(DataPictures, PicturesWithFixedSizesKeepThem) {
    const wxImage welcome = loadPicture(archive().at("welcome.png"));
    EXPECT_GE(welcome.GetWidth(), 512); // the intro video writes 512 x 512 frames into it
    EXPECT_GE(welcome.GetHeight(), 512);
    const wxImage credits = loadPicture(*findNoCase(archive(), "Credits.png"));
    EXPECT_EQ(credits.GetWidth(), 256);
    EXPECT_EQ(credits.GetHeight(), 1024);
    EXPECT_TRUE(credits.HasAlpha());

    std::ifstream aboutFile(MORVIK_TEST_ABOUT, std::ios::binary);
    const std::string aboutBytes((std::istreambuf_iterator<char>(aboutFile)), std::istreambuf_iterator<char>());
    const wxImage about = loadPicture(aboutBytes);
    ASSERT_TRUE(about.IsOk());
    EXPECT_EQ(about.GetWidth(), 480);
    EXPECT_EQ(about.GetHeight(), 640);
}

TEST(DataPictures, MatrixMenuFramesLeaveTheChoiceLabelsUncovered) {
    // Laid over a choice tile while it is hovered or selected: a gold rim and nothing inside,
    // so the tile's glyph and label show exactly as without them.
    const struct {
        const char* file;
        std::array<int, 3> rim;
    } frames[] = {{"button_over.png", {0xE0, 0xA8, 0x3A}},
                  {"button_selected.png", {0xB9, 0x82, 0x1E}},
                  {"mark4.png", {0xB9, 0x82, 0x1E}}};
    for (int n : kBoardSizes)
        for (const auto& frame : frames) {
            const std::string name = "MV" + std::to_string(n) + "/" + frame.file;
            const wxImage image = loadPicture(archive().at(name));
            ASSERT_TRUE(image.IsOk() && image.HasAlpha()) << name;
            const int w = image.GetWidth(), h = image.GetHeight(), margin = std::max(w, h) / 10;
            int covered = 0;
            for (int y = margin; y < h - margin; ++y)
                for (int x = margin; x < w - margin; ++x) covered += image.GetAlpha(x, y) > 0;
            EXPECT_EQ(covered, 0) << name << ": pixels inside the rim would tint the label";
            // The most opaque pixel of the left edge at mid height is the rim.
            int rimX = 0;
            for (int x = 1; x < margin; ++x)
                if (image.GetAlpha(x, h / 2) > image.GetAlpha(rimX, h / 2)) rimX = x;
            EXPECT_GE(image.GetAlpha(rimX, h / 2), 240) << name;
            EXPECT_NEAR(image.GetRed(rimX, h / 2), frame.rim[0], 12) << name;
            EXPECT_NEAR(image.GetGreen(rimX, h / 2), frame.rim[1], 12) << name;
            EXPECT_NEAR(image.GetBlue(rimX, h / 2), frame.rim[2], 12) << name;
        }
}

TEST(DataPictures, MatrixMenuLabelsStayClearOfTheFrames) {
    // The frames keep to a tile's outer 6 pixels on screen; ink of a label there would be cut.
    const Layout layout = parseLayout(archive().at("MV3/prozori-shaped.dat"), true);
    const Rect menu = layout.at("matrix_menu:");
    const wxImage picture = loadPicture(archive().at("MatrixMenu.png"));
    ASSERT_TRUE(picture.IsOk() && picture.HasAlpha());
    ASSERT_EQ(picture.GetWidth(), menu.w);
    for (const char* key : {"mv3:", "mv_3_b:", "mv_3_z:", "mv_3_h:", "mv_3_y:"}) {
        const Rect tile = layout.at(key);
        const int left = tile.x - menu.x, top = tile.y - menu.y;
        int ink = 0, inkNearEdge = 0;
        // The label is the lower third of the tile; ink is dark and opaque.
        for (int y = top + tile.h * 2 / 3; y < top + tile.h; ++y)
            for (int x = left; x < left + tile.w; ++x) {
                const bool dark = picture.GetAlpha(x, y) > 128 && picture.GetRed(x, y) < 110 &&
                                  picture.GetGreen(x, y) < 110 && picture.GetBlue(x, y) < 120;
                if (!dark) continue;
                ++ink;
                inkNearEdge += x < left + 6 || x >= left + tile.w - 6;
            }
        EXPECT_GT(ink, 40) << key << " has no label";
        EXPECT_EQ(inkNearEdge, 0) << key;
    }
}

TEST(DataPictures, FontGlyphsStayInTheMiddleHalfOfTheirCells) {
    const wxImage font = loadPicture(archive().at("font.png"));
    ASSERT_TRUE(font.IsOk() && font.HasAlpha());
    ASSERT_EQ(font.GetWidth(), font.GetHeight());
    ASSERT_EQ(font.GetWidth() % 8, 0);
    const int cell = font.GetWidth() / 8;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            int outside = 0, ink = 0;
            for (int y = row * cell; y < (row + 1) * cell; ++y)
                for (int x = col * cell; x < (col + 1) * cell; ++x) {
                    const int a = font.GetAlpha(x, y), cx = x - col * cell;
                    if (cx < cell / 4 || cx >= 3 * cell / 4) outside += a > 0;
                    else ink += a > 128;
                }
            EXPECT_EQ(outside, 0) << "row " << row << " column " << col;
            const bool space = row == 7 && col == 7;
            if (space) {
                EXPECT_EQ(ink, 0);
            } else {
                EXPECT_GT(ink, 20) << "row " << row << " column " << col;
            }
        }
}

TEST(DataPictures, AValueLooksTheSameAtEveryBoardSize) {
    // Colour and symbol together: the picture of value v is the same wherever v appears.
    for (int v = 1; v <= 14; ++v) {
        const std::string reference = "MV13/" + std::to_string(v) + ".png";
        const wxImage expected = loadPicture(archive().at(reference));
        ASSERT_TRUE(expected.IsOk()) << reference;
        for (int n : kBoardSizes) {
            if (v > n + 1 || n == 13) continue;
            const std::string name = "MV" + std::to_string(n) + "/" + std::to_string(v) + ".png";
            const wxImage cell = loadPicture(archive().at(name));
            ASSERT_TRUE(cell.IsOk()) << name;
            ASSERT_EQ(cell.GetSize(), expected.GetSize()) << name;
            const std::size_t bytes = std::size_t(cell.GetWidth()) * std::size_t(cell.GetHeight()) * 3;
            EXPECT_TRUE(std::equal(cell.GetData(), cell.GetData() + bytes, expected.GetData())) << name << " differs from " << reference;
        }
    }
}

TEST(DataPictures, EveryCellValueHasItsColourAndItsOwnSymbol) {
    for (int n : kBoardSizes) {
        std::vector<std::vector<bool>> symbols;
        const ColourFile colours = colourFile(n);
        ASSERT_GE(colours.colours.size(), std::size_t(n + 2));
        for (int v = 1; v <= n + 1; ++v) {
            const std::string name = "MV" + std::to_string(n) + "/" + std::to_string(v) + ".png";
            const wxImage cell = loadPicture(archive().at(name));
            ASSERT_TRUE(cell.IsOk()) << name;
            const auto& colour = colours.colours[size_t(v)];
            // A spot of the body beside the symbol, away from the gloss and the rim.
            const int sx = cell.GetWidth() * 70 / 128, sy = cell.GetHeight() * 20 / 128;
            EXPECT_NEAR(cell.GetRed(sx, sy), colour[0], 14) << name;
            EXPECT_NEAR(cell.GetGreen(sx, sy), colour[1], 14) << name;
            EXPECT_NEAR(cell.GetBlue(sx, sy), colour[2], 14) << name;
            // The symbol: the pixels of the middle that stand out from the body colour.
            std::vector<bool> mask;
            for (int y = cell.GetHeight() / 4; y < cell.GetHeight() * 3 / 4; ++y)
                for (int x = cell.GetWidth() / 4; x < cell.GetWidth() * 3 / 4; ++x)
                    mask.push_back(std::abs(cell.GetRed(x, y) - colour[0]) + std::abs(cell.GetGreen(x, y) - colour[1]) +
                                       std::abs(cell.GetBlue(x, y) - colour[2]) >
                                   90);
            symbols.push_back(mask);
        }
        for (size_t a = 0; a < symbols.size(); ++a)
            for (size_t b = a + 1; b < symbols.size(); ++b) {
                size_t differing = 0;
                for (size_t i = 0; i < symbols[a].size(); ++i) differing += symbols[a][i] != symbols[b][i];
                EXPECT_GT(differing, symbols[a].size() / 20)
                    << "size " << n << ": values " << a + 1 << " and " << b + 1 << " share a symbol";
            }
    }
}
