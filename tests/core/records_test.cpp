#include <gtest/gtest.h>

#include "core/daily_game.h"
#include "core/game_history.h"
#include "core/game_log.h"
#include "core/records.h"
#include "test_support.h"

namespace morvik {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

PlayedGame won(std::uint32_t seconds, std::uint32_t moves, std::int32_t score, unsigned day) {
    PlayedGame g;
    g.won = true;
    g.seconds = seconds;
    g.moves = moves;
    g.score = score;
    g.date = CalendarDate{2027, 1, day};
    return g;
}

PlayedGame lost(std::uint32_t seconds, std::uint32_t moves, unsigned day) {
    PlayedGame g = won(seconds, moves, 0, day);
    g.won = false;
    return g;
}

// One player's games of one size and type in turn: what each breaks and what stands after it.
TEST(Records, EachGameBreaksOnlyWhatItBeats) {
    struct Case {
        const char* what;
        PlayedGame game;
        RecordsBroken broken;  // bestTime, fewestMoves, bestScore, first
        Records after;
    };
    const CalendarDate d1{2027, 1, 1}, d2{2027, 1, 2}, d4{2027, 1, 4};
    const Case cases[] = {
        {"the first won game sets all three", won(60, 20, 500, 1), {true, true, true, true},
         {Record{60, d1}, Record{20, d1}, Record{500, d1}}},
        {"a better time only", won(45, 25, 400, 2), {true, false, false, false},
         {Record{45, d2}, Record{20, d1}, Record{500, d1}}},
        {"equal to every record: the older ones stand", won(45, 20, 500, 3), {false, false, false, false},
         {Record{45, d2}, Record{20, d1}, Record{500, d1}}},
        {"a lost game in fewer moves and less time changes nothing", lost(5, 2, 3), {},
         {Record{45, d2}, Record{20, d1}, Record{500, d1}}},
        {"fewer moves and a higher score", won(50, 19, 501, 4), {false, true, true, false},
         {Record{45, d2}, Record{19, d4}, Record{501, d4}}},
    };
    Records records;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(addToRecords(records, c.game), c.broken);
        EXPECT_EQ(records, c.after);
    }
}

class PlayedGames : public ::testing::Test, public test::GameFixture {
protected:
    PlayedGames() { game.playerName = "ANNA"; }
    // Wins the game in play after `seconds` and `moves`.
    void win(std::uint32_t seconds, std::uint32_t moves) {
        game.currentBoard = game.targetBoard;
        game.secondsCount = seconds;
        game.movesCount = moves;
        game.moveMade = true;
        game.evaluate(false);
    }
    // Gives the game in play up after moves: a new game starts over it.
    void giveUp(std::uint32_t seconds, std::uint32_t moves) {
        game.secondsCount = seconds;
        game.movesCount = moves;
        game.moveMade = true;
        game.newGameCommand(static_cast<int>(game.boardSize));
    }
    Records records(std::uint32_t size, std::int32_t type) {
        return readRecords(*store, recordsPrefix("ANNA", size, type));
    }
    CalendarDate dayOf(std::int64_t seconds) const { return localDateAt(seconds); }
};

TEST_F(PlayedGames, WinsAndLossesReachTheHistoryAndTheRecordsOfTheirSizeAndType) {
    const std::int64_t firstDay = clock.seconds;
    game.newGameCommand(CMD_NEW_GAME_3);
    win(30, 8);
    ASSERT_TRUE(game.recordsBroken);
    EXPECT_TRUE(game.recordsBroken->first);
    const std::int32_t firstScore = static_cast<std::int32_t>(game.basicPoints + game.timeBonus + game.movesBonus);

    clock.seconds += 2 * kDay;
    game.newGameCommand(CMD_NEW_GAME_3);
    EXPECT_FALSE(game.recordsBroken) << "the card's news ends with the board";
    win(20, 9);  // faster, in more moves
    ASSERT_TRUE(game.recordsBroken);
    EXPECT_TRUE(game.recordsBroken->bestTime);
    EXPECT_FALSE(game.recordsBroken->fewestMoves);
    EXPECT_FALSE(game.recordsBroken->first);

    game.newGameCommand(CMD_NEW_GAME_5);  // after a win: no loss
    giveUp(3, 1);                        // a loss of size 5, then a fresh size-5 game
    game.chooseGameType(CMD_TYPE_ZEN);
    win(100, 40);

    reopenStore();  // all of it on disk, read back by the game's own store
    const Records basic3 = records(3, BASIC);
    ASSERT_TRUE(basic3.bestTime && basic3.fewestMoves && basic3.bestScore);
    EXPECT_EQ(*basic3.bestTime, (Record{20, dayOf(firstDay + 2 * kDay)}));
    EXPECT_EQ(*basic3.fewestMoves, (Record{8, dayOf(firstDay)}));
    EXPECT_GE(basic3.bestScore->value, firstScore);
    EXPECT_EQ(records(5, BASIC), Records{}) << "a loss sets no record";
    ASSERT_TRUE(records(5, ZEN).fewestMoves);
    EXPECT_EQ(records(5, ZEN).fewestMoves->value, 40);
    EXPECT_EQ(records(3, ZEN), Records{});

    const std::vector<PlayedGame> history = readHistory(*store, "ANNA");
    ASSERT_EQ(history.size(), 4u);
    const std::vector<std::tuple<std::uint32_t, std::int32_t, bool, std::uint32_t, std::uint32_t>> expected{
        {3, BASIC, true, 30, 8}, {3, BASIC, true, 20, 9}, {5, BASIC, false, 3, 1}, {5, ZEN, true, 100, 40}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const PlayedGame& g = history[i];
        EXPECT_EQ(std::tuple(g.size, g.type, g.won, g.seconds, g.moves), expected[i]);
        ASSERT_TRUE(g.seed) << "a fresh game's seed is kept, so its board can be made again";
        EXPECT_EQ(*g.seed, static_cast<std::uint32_t>(i < 2 ? firstDay + 2 * kDay * i : firstDay + 2 * kDay));
        EXPECT_EQ(g.score == 0, !g.won) << "a lost game scores nothing, a won one something";
    }
    EXPECT_EQ(history[1].date, dayOf(firstDay + 2 * kDay));
    EXPECT_EQ(store->readLong("ANNA/MV5/BASIC/TotalLoses", 0), 1) << "the loss is counted where it always was";
}

// Each level is a game of its size and type; the statistics still count the tournament once.
// Today's board keeps records of its own beside its type's, however it was started; so does
// yesterday's, finished after midnight UTC; another BASIC board, or an older day's, does not.
TEST_F(PlayedGames, TodaysBoardKeepsItsOwnRecords) {
    const CalendarDate today = utcDateOf(clock.seconds);
    const CalendarDate yesterday = utcDateOf(clock.seconds - kDay), before = utcDateOf(clock.seconds - 2 * kDay);
    const struct {
        const char* what;
        GameDesc desc;
        std::uint32_t seconds;
    } cases[] = {
        {"today's board", dailyGameDesc(5, today), 90},
        {"today's board again, slower: the record stands", dailyGameDesc(5, today), 120},
        {"yesterday's, finished today", dailyGameDesc(5, yesterday), 80},
        {"the day before's: not kept", dailyGameDesc(5, before), 10},
        {"another board of the size: not kept", GameDesc{5, BASIC, dailyGameDesc(5, today).seed + 1}, 5},
        {"today's board of another size", dailyGameDesc(7, today), 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.playGame(c.desc);
        win(c.seconds, 12);
    }
    reopenStore();
    const Records five = readRecords(*store, dailyRecordsPrefix("ANNA", 5));
    ASSERT_TRUE(five.bestTime);
    EXPECT_EQ(five.bestTime->value, 80) << "the fastest of the day's boards kept";
    const Records seven = readRecords(*store, dailyRecordsPrefix("ANNA", 7));
    ASSERT_TRUE(seven.bestTime);
    EXPECT_EQ(seven.bestTime->value, 70);
    ASSERT_TRUE(records(5, BASIC).bestTime);
    EXPECT_EQ(records(5, BASIC).bestTime->value, 5) << "every board still counts for its type";
}

TEST_F(PlayedGames, ATournamentsLevelsAreGamesOfTheirOwn) {
    game.tournament = std::make_unique<SameLevelTournament>(3);
    game.tournamentActive = true;
    game.newGameCommand(CMD_NEW_GAME_3);
    for (std::uint32_t level = 0; level < 4; ++level) {
        win(10 + level, 4 + level);
        ASSERT_TRUE(game.recordsBroken);
        EXPECT_TRUE(game.recordsBroken->first) << "each level's type is won for the first time";
        EXPECT_EQ(lastTournamentLevels(readHistory(*store, "ANNA")).size(), level + 1) << "the levels so far";
        if (level < 3) game.newGameCommand(static_cast<int>(game.boardSize));
    }
    const std::vector<PlayedGame> levels = lastTournamentLevels(readHistory(*store, "ANNA"));
    ASSERT_EQ(levels.size(), 4u);
    const std::int32_t types[] = {BASIC, HIDDEN, FIXED, ZEN};
    for (std::uint32_t level = 0; level < 4; ++level) {
        EXPECT_EQ(levels[level].tournamentLevel, level);
        EXPECT_EQ(levels[level].type, types[level]);
        EXPECT_EQ(levels[level].moves, 4 + level);
        ASSERT_TRUE(records(3, types[level]).bestTime);
        EXPECT_EQ(records(3, types[level]).bestTime->value, 10 + level);
    }
    EXPECT_EQ(store->readLong("ANNA/TOURNAMENT/MV3/TotalWins", 0), 1);
    EXPECT_FALSE(store->has("ANNA/MV3/BASIC/TotalWins")) << "a level is not counted in its game's statistics";
}

// Records as a hand-edited or damaged file may hold them: one that cannot be read counts as
// none and the next win writes over it; the others stand.
TEST_F(PlayedGames, ARecordThatCannotBeReadIsNoneAndTheOthersStand) {
    const std::string prefix = recordsPrefix("ANNA", 3, BASIC);
    const std::string damaged[] = {"", "12", "12 2027-02-30", "x 2027-01-01", "-1 2027-01-01", "12  2027-01-01",
                                   "12 2027-01-01 more", "99999999999 2027-01-01", std::string(5000, '7')};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        store->writeString(prefix + "RecordTime", text);
        store->writeString(prefix + "RecordMoves", "15 2026-12-31");
        store->writeString(prefix + "RecordScore", "700 2026-12-31");
        const Records read = records(3, BASIC);
        EXPECT_FALSE(read.bestTime);
        EXPECT_EQ(read.fewestMoves, (Record{15, {2026, 12, 31}}));
        EXPECT_EQ(read.bestScore, (Record{700, {2026, 12, 31}}));
        const RecordsBroken broken = updateRecords(*store, prefix, won(500, 99, 1, 2));
        EXPECT_EQ(broken, (RecordsBroken{true, false, false, false}));
        EXPECT_EQ(records(3, BASIC).bestTime, (Record{500, {2027, 1, 2}}));
    }
}

// A saved game can hold a type without a name: such a game is kept nowhere, rather than as an
// entry that could not be read back or records under a name no game has.
TEST_F(PlayedGames, AGameWithoutAStoredFormIsNotKept) {
    PlayedGame odd = won(10, 5, 100, 2);
    for (const auto& [size, type] : std::vector<std::pair<std::uint32_t, std::int32_t>>{{3, 7}, {4, BASIC}}) {
        odd.size = size;
        odd.type = type;
        EXPECT_EQ(logPlayedGame(*store, "ANNA", odd), RecordsBroken{});
    }
    EXPECT_TRUE(readHistory(*store, "ANNA").empty());
    EXPECT_FALSE(store->has("ANNA/MV3//RecordTime"));
    EXPECT_FALSE(store->has("ANNA/History/0"));
}

TEST(CalendarDates, TheLocalDayAndItsStoredForm) {
    const char* zoneBefore = std::getenv("TZ");
    const std::string keep = zoneBefore ? zoneBefore : "";
    struct Case {
        const char* zone;
        std::int64_t seconds;
        const char* date;
    };
    // 1700000000 is 2023-11-14 22:13:20 in UTC.
    const Case cases[] = {{"UTC0", 1'700'000'000, "2023-11-14"},
                          {"JST-9", 1'700'000'000, "2023-11-15"},
                          {"UTC0", 951'782'400, "2000-02-29"},
                          {"UTC0", 0, "1970-01-01"}};
    for (const Case& c : cases) {
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(dateText(localDateAt(c.seconds)), c.date) << c.zone << ' ' << c.seconds;
        EXPECT_EQ(parseDate(c.date), localDateAt(c.seconds));
    }
    if (zoneBefore) setenv("TZ", keep.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    for (const char* bad : {"2027-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-01-32", "0000-01-01",
                            "27-01-01", "2027-1-01", "2027/01/01", "2027-01-01 ", "+027-01-01", ""})
        EXPECT_FALSE(parseDate(bad)) << bad;
}

} // namespace
} // namespace morvik
