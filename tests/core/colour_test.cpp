#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/colour.h"
#include "test_support.h"

namespace morvik {
namespace {

TEST(ColourFile, ReadsTriplesLineByLine) {
    // Triples do not run on across lines: of "10 20" and "30 40 50 60" the unfinished pair and the
    // left-over 60 are dropped, leaving 30 40 50. Numbers keep their low eight bits, so 256 257 -1
    // becomes 0 1 255.
    const struct {
        const char* text;
        std::vector<Colour> colours;
    } cases[] = {
        {"255 255 255 # white for the free cell\n", {{255, 255, 255}}},
        {"10 20 30 40 50\n", {{10, 20, 30}}},
        {"10 20\n30 40 50 60\n", {{30, 40, 50}}},
        {"256 257 -1\n", {{0, 1, 255}}},
        {"1 2 3 4 5 6 7 8 9\n\n# only a comment\n", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
        {"1 2 x 4 5 6\n7 8 9", {{7, 8, 9}}},
        {"1 2 3#4 5 6\n", {{1, 2, 3}}},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(readColourFile(in), c.colours) << c.text;
    }
}

class ColourTable : public ::testing::Test, public test::GameFixture {
protected:
    void writeColourFile(const std::string& text) {
        const auto folder = std::filesystem::path(game.tempPath) / "MV3";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "boje.dat") << text;
    }
};

TEST_F(ColourTable, AFileWithEnoughColoursReplacesTheBuiltInTable) {
    writeColourFile("# six colours for a size-3 board\n1 1 1 2 2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n");
    game.newGame(3);
    ASSERT_EQ(game.colourTable.size(), 6u);
    EXPECT_EQ(game.colourFor(2), (Colour{3, 3, 3}));
    EXPECT_EQ(game.colourFor(6), (Colour{1, 1, 1})) << "values wrap around the table";
}

TEST_F(ColourTable, TooFewColoursOrNoFileSelectTheBuiltInTable) {
    game.newGame(3);
    EXPECT_EQ(game.colourTable, builtInColours(3));
    // Four colours are one short of the five a size-3 board needs, so the whole file is passed
    // over, not topped up from the built-in table.
    writeColourFile("1 1 1\n2 2 2\n3 3 3\n4 4 4\n");
    game.newGame(3);
    EXPECT_EQ(game.colourTable, builtInColours(3));
    // The built-in table has five entries here, so 5 % 5 = 0 picks the first.
    EXPECT_EQ(game.colourFor(5), game.colourTable[0]);
}

TEST_F(ColourTable, AFileLargerThanAnyColourFileIsNotReadAndTheBuiltInTableStandsIn) {
    // 3 GiB of colours, sparse on disk: read whole, it once took twice its size in memory.
    writeColourFile("1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n6 6 6\n");
    std::filesystem::resize_file(std::filesystem::path(game.tempPath) / "MV3/boje.dat", std::uintmax_t{3} << 30);
    game.newGame(3);
    EXPECT_EQ(game.colourTable, builtInColours(3));
}

TEST_F(ColourTable, TheFileNameIsMatchedWithoutRegardToCase) {
    const auto folder = std::filesystem::path(game.tempPath) / "mv3";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "BOJE.DAT") << "9 9 9\n1 1 1\n2 2 2\n3 3 3\n4 4 4\n";
    game.newGame(3);
    EXPECT_EQ(game.colourFor(0), (Colour{9, 9, 9}));
}

TEST(BuiltInColours, EverySizeHasTwoMoreColoursThanItsSide) {
    for (std::uint32_t n : {3u, 5u, 7u, 11u, 13u}) EXPECT_EQ(builtInColours(n).size(), n + 2);
    EXPECT_TRUE(builtInColours(4).empty());
}

} // namespace
} // namespace morvik
