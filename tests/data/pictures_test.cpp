// Every picture of the data set read back through wxImage: it loads, it has an alpha channel
// exactly where the game uploads RGBA, and the pictures with fixed rules keep them.

#include "data_archive.h"

#include <gtest/gtest.h>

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
        const bool common = name.find('/') == std::string::npos, perSize = lower(name).rfind("mv", 0) == 0;
        if ((common && rgbCommon.count(lower(name))) || (perSize && rgbPerSize.count(lower(baseName(name))))) {
            EXPECT_FALSE(image.HasAlpha()) << name;
        } else {
            ASSERT_TRUE(image.HasAlpha()) << name << " would fail its RGBA upload";
            EXPECT_TRUE(hasTransparency(image)) << name << " has an alpha channel but nothing transparent";
        }
    }
    EXPECT_GT(pictures, 100);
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

TEST(DataPictures, EveryCellValueHasItsColourAndItsOwnSymbol) {
    for (int n : kBoardSizes) {
        std::vector<std::vector<bool>> symbols;
        for (int v = 1; v <= n + 1; ++v) {
            const std::string name = "MV" + std::to_string(n) + "/" + std::to_string(v) + ".png";
            const wxImage cell = loadPicture(archive().at(name));
            ASSERT_TRUE(cell.IsOk()) << name;
            const auto& colour = builtInColours(n)[size_t(v)];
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
