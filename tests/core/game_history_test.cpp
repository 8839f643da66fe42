#include <gtest/gtest.h>

#include <fstream>

#include "core/game_history.h"
#include "core/records.h"
#include "support/file_contents.h"
#include "test_support.h"

namespace morvik {
namespace {

PlayedGame played(std::uint32_t size, std::int32_t type, std::uint32_t moves, bool won = true) {
    PlayedGame g;
    g.size = size;
    g.type = type;
    g.seed = 1'700'000'000 + moves;
    g.won = won;
    g.seconds = 2 * moves;
    g.moves = moves;
    g.score = won ? static_cast<std::int32_t>(10 * moves) : 0;
    g.date = CalendarDate{2027, 1, 2};
    return g;
}

std::vector<std::uint32_t> movesOf(const std::vector<PlayedGame>& games) {
    std::vector<std::uint32_t> moves;
    for (const PlayedGame& g : games) moves.push_back(g.moves);
    return moves;
}

std::vector<std::uint32_t> countFrom(std::uint32_t first, std::uint32_t last) {
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

TEST(PlayedGameText, ReadsBackWhatItWritesAndNothingElse) {
    PlayedGame level = played(13, ZEN, 300, false);
    level.tournamentLevel = 2;
    PlayedGame restored = played(5, HIDDEN, 17);
    restored.seed.reset();
    PlayedGame largest = played(7, FIXED, 1);
    largest.seed = std::numeric_limits<std::uint32_t>::max();
    largest.seconds = largest.moves = std::numeric_limits<std::uint32_t>::max();
    largest.score = std::numeric_limits<std::int32_t>::max();
    for (const PlayedGame& g : {played(3, BASIC, 8), level, restored, largest}) {
        const std::string text = playedGameText(g);
        EXPECT_EQ(parsePlayedGame(text), g) << text;
    }
    EXPECT_EQ(playedGameText(restored), "5 HIDDEN - - won 34 17 170 2027-01-02");

    const char* damaged[] = {
        "",
        "5 HIDDEN - - won 34 17 170",                  // a word short
        "5 HIDDEN - - won 34 17 170 2027-01-02 x",     // a word more
        "4 HIDDEN - - won 34 17 170 2027-01-02",       // no such board size
        "5 hidden - - won 34 17 170 2027-01-02",       // the type as the game never writes it
        "5 HIDDEN 4294967296 - won 34 17 170 2027-01-02",
        "5 HIDDEN - 100 won 34 17 170 2027-01-02",     // no tournament has that level
        "5 HIDDEN - - draw 34 17 170 2027-01-02",
        "5 HIDDEN - - won -1 17 170 2027-01-02",
        "5 HIDDEN - - won 34 017 170 2027-01-02",
        "5 HIDDEN - - won 34 17 +170 2027-01-02",
        "5 HIDDEN - - won 34 17 170 2027-02-30",
        "5  HIDDEN - - won 34 17 170 2027-01-02",
        "5 HIDDEN - - won 34 17 170 2027-01-02 ",
        "5\tHIDDEN - - won 34 17 170 2027-01-02",
    };
    for (const char* text : damaged) EXPECT_FALSE(parsePlayedGame(text)) << '"' << text << '"';
    EXPECT_FALSE(parsePlayedGame("5 HIDDEN - - won 34 17 170 2027-01-02" + std::string(200, ' ')));
}

class History : public ::testing::Test, public test::GameFixture {};

TEST_F(History, KeepsTheLastHundredGamesInOrderThroughTheSettingsFile) {
    for (std::uint32_t moves = 1; moves <= 130; ++moves) {
        appendHistory(*store, "ANNA", played(3, BASIC, moves));
        if (moves == 42) appendHistory(*store, "BO", played(5, ZEN, 999));  // another player's is apart
        if (moves == 60) {
            ASSERT_TRUE(store->flush());
            reopenStore();  // as the next start of the game reads it
        }
    }
    ASSERT_TRUE(store->flush());
    reopenStore();
    const std::vector<PlayedGame> kept = readHistory(*store, "ANNA");
    EXPECT_EQ(movesOf(kept), countFrom(31, 130)) << "the oldest thirty dropped";
    EXPECT_EQ(kept.back(), played(3, BASIC, 130)) << "every field survives the file";
    EXPECT_EQ(movesOf(readHistory(*store, "BO")), std::vector<std::uint32_t>{999});
    EXPECT_TRUE(readHistory(*store, "CARL").empty());
    // The file holds one entry per game kept, not one per game ever played.
    const std::string text = storeFileText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '='), 100 + 1) << text.substr(0, 400);
}

// Numbers a hand edit can leave: the ring still reads in order and the next game still takes
// the oldest one's place.
TEST_F(History, NumbersFromAHandEditKeepTheRingInOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, std::uint32_t>> entries;  // number, moves
        std::vector<std::uint32_t> read, afterOneMore;                 // moves; one more game plays 7
    };
    const Case cases[] = {
        {"numbers further apart than the ring is long", {{60, 1}, {151, 2}, {250, 3}}, {2, 3}, {3, 7}},
        {"the largest number there is", {{999'999'999'998, 1}, {999'999'999'999, 2}}, {1, 2}, {1, 2, 7}},
        {"beyond the largest number", {{1'000'000'000'000, 1}, {5, 2}}, {2}, {2, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopenStore();
        for (std::size_t slot = 0; slot < kHistoryLength; ++slot)
            store->writeString("ANNA/History/" + std::to_string(slot), "");
        for (const auto& [number, moves] : c.entries)
            store->writeString("ANNA/History/" + std::to_string(number % 100),
                               std::to_string(number) + ' ' + playedGameText(played(3, BASIC, moves)));
        EXPECT_EQ(movesOf(readHistory(*store, "ANNA")), c.read);
        appendHistory(*store, "ANNA", played(3, BASIC, 7));
        EXPECT_EQ(movesOf(readHistory(*store, "ANNA")), c.afterOneMore);
    }
}

TEST_F(History, TheChartsGamesAreTheLastOfTheirSizeAndTypeOldestFirst) {
    const std::vector<PlayedGame> history{played(3, BASIC, 1),  played(5, BASIC, 2), played(3, BASIC, 3, false),
                                          played(3, ZEN, 4),    played(3, BASIC, 5), played(3, BASIC, 6)};
    struct Case {
        std::uint32_t size;
        std::int32_t type;
        std::size_t count;
        std::vector<std::uint32_t> moves;
    };
    const Case cases[] = {{3, BASIC, 3, {3, 5, 6}}, {3, BASIC, 10, {1, 3, 5, 6}}, {3, BASIC, 0, {}},
                          {5, BASIC, 10, {2}},      {3, ZEN, 10, {4}},            {13, HIDDEN, 10, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(movesOf(recentGames(history, c.size, c.type, c.count)), c.moves)
            << c.size << ' ' << c.type << ' ' << c.count;
}

TEST_F(History, ATournamentsLevelsAreTheRunDownToItsFirst) {
    const auto level = [](std::uint32_t moves, std::uint32_t number) {
        PlayedGame g = played(3, BASIC, moves);
        g.tournamentLevel = number;
        return g;
    };
    struct Case {
        const char* what;
        std::vector<PlayedGame> history;
        std::vector<std::uint32_t> moves;
    };
    const Case cases[] = {
        {"a whole tournament after other games", {played(3, BASIC, 1), level(2, 0), level(3, 1), level(4, 2)}, {2, 3, 4}},
        {"a lost level played again", {level(1, 0), level(2, 1), level(3, 1), level(4, 2)}, {}},
        {"the newest game no level", {level(1, 0), level(2, 1), played(3, BASIC, 3)}, {}},
        {"a run without its first level", {level(2, 1), level(3, 2)}, {}},
        {"two tournaments in a row", {level(1, 0), level(2, 1), level(3, 0), level(4, 1)}, {3, 4}},
        {"nothing played", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(movesOf(lastTournamentLevels(c.history)), c.moves) << c.what;
}

// A file as the game writes it today, with statistics, settings, a window size and a saved
// game, and a history and records section a hand edit or a damaged disk left in pieces.
constexpr const char* kTodaysFile = R"(LastPlayer=ANNA
MusicOn=0
SoundsOn=1
HintOn=0
[ANNA]
OldGameData=3\n3\n3 1 2 \n4 0 4 \n2 1 3 \n\n42\n7\n0\n0\n
[ANNA/MV3/BASIC]
TotalWins=4
TotalLoses=1
BestWin=350
AverageWin=280
[MV3]
width=640
height=480
)";

constexpr const char* kDamagedHistory = R"([ANNA/History]
0=0 3 BASIC 1700000001 - won 2 1 10 2027-01-02
1=1 3 BASIC 1700000002 - won 4 2 20 2027-01-02
2=2 3 BASIC garbage
3=13 3 BASIC 1700000004 - won 8 4 40 2027-01-02
4=7 3 BASIC 1700000005 - won 10 5 50 2027-01-02
5=5 3 BASIC 1700000006 - won 12 6 60 2027-02-30
6=6 3 BASIC 1700000007 - won 14 7 70 2027-01-02
7=
100=100 3 BASIC 1700000009 - won 18 9 90 2027-01-02
9=9
[ANNA/MV3/FIXED]
RecordTime=12 2027-01-02
RecordMoves=twelve 2027-01-02
)";

TEST_F(History, TodaysFileLoadsUnchangedAndDamagedLinesAreDroppedAlone) {
    const std::filesystem::path file = store->file();
    for (const bool damagedHistory : {false, true}) {
        SCOPED_TRACE(damagedHistory ? "with a damaged history" : "as written today");
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove(file.string() + ".bak");
        std::string history = damagedHistory ? kDamagedHistory : "";
        // A megabyte-long entry in slot 8: read no further than an entry can be long.
        if (damagedHistory)
            history.insert(history.find("[ANNA/MV3/FIXED]"),
                           "8=8 3 BASIC 1700000008 - won 16 8 " + std::string(1 << 20, '9') + " 2027-01-02\n");
        test::writeText(file, std::string(kTodaysFile) + history);
        reopenStore();

        const std::vector<PlayedGame> before = readHistory(*store, "ANNA");
        if (damagedHistory) {
            // Slot 3 holds a game of another slot's number, slot 4 one in the wrong slot, slot 5 a
            // day that never was, 7 and 9 nothing to read, 8 far too long, 100 is no slot of the ring.
            EXPECT_EQ(movesOf(before), (std::vector<std::uint32_t>{1, 2, 7}));
            EXPECT_EQ(readRecords(*store, recordsPrefix("ANNA", 3, FIXED)).bestTime, (Record{12, {2027, 1, 2}}));
            EXPECT_FALSE(readRecords(*store, recordsPrefix("ANNA", 3, FIXED)).fewestMoves);
        } else {
            EXPECT_TRUE(before.empty());
            EXPECT_EQ(readRecords(*store, recordsPrefix("ANNA", 3, BASIC)), Records{});
        }

        // A game played now: its entry goes after the newest that could be read, and nothing
        // of what the file held before is lost.
        appendHistory(*store, "ANNA", played(3, BASIC, 77));
        updateRecords(*store, recordsPrefix("ANNA", 3, BASIC), played(3, BASIC, 77));
        ASSERT_TRUE(store->flush());
        reopenStore();
        std::vector<std::uint32_t> expected = movesOf(before);
        expected.push_back(77);
        EXPECT_EQ(movesOf(readHistory(*store, "ANNA")), expected);
        EXPECT_EQ(readRecords(*store, recordsPrefix("ANNA", 3, BASIC)).fewestMoves, (Record{77, {2027, 1, 2}}));
        const std::pair<const char*, long> counts[] = {{"ANNA/MV3/BASIC/TotalWins", 4}, {"ANNA/MV3/BASIC/TotalLoses", 1},
                                                       {"ANNA/MV3/BASIC/BestWin", 350}, {"ANNA/MV3/BASIC/AverageWin", 280},
                                                       {"MV3/width", 640}, {"MV3/height", 480}};
        for (const auto& [key, value] : counts) EXPECT_EQ(store->readLong(key, -1), value) << key;
        EXPECT_FALSE(store->readBool("MusicOn", true));
        std::string text;
        ASSERT_TRUE(store->readString("ANNA/OldGameData", text));
        EXPECT_EQ(text, "3\n3\n3 1 2 \n4 0 4 \n2 1 3 \n\n42\n7\n0\n0\n");
        ASSERT_TRUE(store->readString("LastPlayer", text));
        EXPECT_EQ(text, "ANNA");
        EXPECT_TRUE(store->damagedCopy().empty()) << "the history's lines are data, not a damaged file";
    }
}

} // namespace
} // namespace morvik
