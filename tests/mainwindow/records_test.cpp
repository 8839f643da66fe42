// What the real window shows of the records and the history of games: a won game's card
// announcing the records it broke, the chart of the recent games on the statistics panel, and
// a tournament's last card listing its levels. Records and history are written beforehand
// through the game's own store, as earlier games would have left them.
#include <cstdlib>

#include "main_window_fixture.h"

#include "core/game_code.h"
#include "core/game_history.h"
#include "core/records.h"

namespace morvik::mainwindow_test {
namespace {

class RecordsTest : public MainWindowTest {
protected:
    // A rectangle of the panel canvas in a frame's own pixels (physical, rows from the top).
    LayoutRect inFrame(const Frame& shot, const LayoutRect& r) const {
        const Viewport v = back()->slaveViewport(r);
        return {v.x, shot.height - v.y - v.height, v.width, v.height};
    }
    // A layout rectangle where the window shows it: an earlier test may have left the window
    // at another size, which scales the layout.
    LayoutRect shownAt(const LayoutRect& layout) const { return back()->view.toWindow(layout); }
    // How many pixels of the rectangle lie within a few steps of a colour.
    static long pixelsNear(const Frame& shot, const LayoutRect& r, std::array<int, 3> colour) {
        long count = 0;
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, shot.height); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, shot.width); ++x) {
                const auto p = shot.at(x, y);
                if (std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) < 40) ++count;
            }
        return count;
    }
    static constexpr std::array<int, 3> kGold{0xE0, 0xA8, 0x3A}, kBlue{0x3E, 0x6F, 0xB0};

    std::string scaleName() const {
        const char* scale = std::getenv("GDK_SCALE");
        return std::string("-scale") + (scale ? scale : "1");
    }

    // A played game of the size and type with its time and moves, for the stored history.
    static PlayedGame played(std::uint32_t size, std::int32_t type, std::uint32_t seconds, std::uint32_t moves, bool won) {
        PlayedGame g;
        g.size = size;
        g.type = type;
        g.seed = 1700000000u + seconds;
        g.won = won;
        g.seconds = seconds;
        g.moves = moves;
        g.score = won ? std::int32_t(100 + moves) : 0;
        g.date = {2023, 11, 1};
        return g;
    }

    // A code's board one row turn from its goal, won by dragging that row back in the window.
    void winTheCodesBoardByADrag() {
        const std::optional<GameDesc> desc = parseGameCode("23X-DT8-NQY");  // 3 x 3 BASIC
        ASSERT_TRUE(desc);
        app.game.playGame(*desc);
        Matrix nearly = app.game.targetBoard;
        nearly.rotateRow(1, app.game.boardSize - 1);
        app.game.currentBoard = nearly;
        app.game.startBoard = nearly;
        app.game.evaluate(false);
        settle();
        const int side = board()->GetClientSize().x / 3;
        dragOnBoard({side + side / 2, side / 2}, {side / 2, side / 2});
        if (!app.game.wonFlag) dragOnBoard({side / 2, side / 2}, {side + side / 2, side / 2});
        ASSERT_TRUE(pumpUntil([&] { return app.game.wonFlag; }, 3000));
        moveTo(centre(shownAt(table().at("bonus:"))));
        settle();
    }
};

// A win that beats the stored records says so on its card and lists the new records; one that
// beats none has no news line.
TEST_F(RecordsTest, AWinThatBeatsTheRecordsIsAnnouncedOnTheCard) {
    const std::string prefix = recordsPrefix(app.game.playerName, 3, BASIC);
    const struct {
        const char* what;
        std::uint32_t seconds, moves;
        std::int32_t score;
        bool beaten;
    } cases[] = {{"records far behind", 5000, 900, 1, true}, {"records none can beat", 0, 0, 100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {"RecordTime", "RecordMoves", "RecordScore"}) app.game.config->writeString(prefix + key, "");
        PlayedGame earlier = played(3, BASIC, c.seconds, c.moves, true);
        earlier.score = c.score;
        updateRecords(*app.game.config, prefix, earlier);
        ASSERT_TRUE(app.game.config->flush());
        winTheCodesBoardByADrag();
        ASSERT_TRUE(app.game.recordsBroken);
        EXPECT_EQ(app.game.recordsBroken->bestTime, c.beaten);
        EXPECT_EQ(app.game.recordsBroken->fewestMoves, c.beaten);
        EXPECT_EQ(app.game.recordsBroken->bestScore, c.beaten);
        EXPECT_FALSE(app.game.recordsBroken->first);
        const Frame shot = capture();
        const LayoutRect news = inFrame(shot, window->bonusPanel->news);
        const long area = long(news.width) * news.height;
        if (c.beaten) {
            screenshot("new-record" + scaleName());
            EXPECT_GT(pixelsNear(shot, news, kGold), area / 3) << "the gold band of the news";
            EXPECT_GT(shot.darkPixels(news), area / 40) << "its words";
            const Records now = readRecords(*app.game.config, prefix);
            ASSERT_TRUE(now.fewestMoves);
            EXPECT_EQ(now.fewestMoves->value, 1);
            EXPECT_EQ(now.fewestMoves->date, today(app.game.clock()));
        } else {
            EXPECT_LT(pixelsNear(shot, news, kGold), area / 20) << "no news";
            EXPECT_EQ(shot.darkPixels(news), 0);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_GT(shot.darkPixels(inFrame(shot, window->bonusPanel->records.values[i])), 10) << "record " << i;
            EXPECT_GT(shot.darkPixels(inFrame(shot, window->bonusPanel->records.dates[i])), 30) << "its day " << i;
        }
        click(centre(shownAt(table().at("menu:"))));
        ASSERT_TRUE(pumpUntil([&] { return !app.game.wonFlag; }, 3000));
    }
    awayFromPanels();
}

// The chart draws the stored history of the size and type on show, and says so when there is
// none; games of other sizes stay out of it.
TEST_F(RecordsTest, TheStatisticsChartTheRecentGamesOfTheSizeAndTypeOnShow) {
    for (const std::size_t count : {std::size_t(0), std::size_t(12)}) {
        SCOPED_TRACE(::testing::Message() << count << " games");
        for (std::size_t slot = 0; slot < kHistoryLength; ++slot)
            app.game.config->writeString(app.game.playerName + "/History/" + std::to_string(slot), "");
        for (std::size_t i = 0; i < count; ++i)
            appendHistory(*app.game.config, app.game.playerName, played(3, BASIC, std::uint32_t(20 + 7 * (i % 5)), std::uint32_t(3 + i), i % 4 != 3));
        appendHistory(*app.game.config, app.game.playerName, played(5, BASIC, 900, 400, true));
        ASSERT_TRUE(app.game.config->flush());
        ASSERT_EQ(recentGames(readHistory(*app.game.config, app.game.playerName), 3, BASIC, kChartGames).size(), count);

        click(centre(shownAt(menuStrip(table().at("menu:"), 1))));
        ASSERT_EQ(app.game.panelMode, PANEL_STATISTICS);
        const Frame shot = capture();
        const LayoutRect chart = inFrame(shot, window->statPanel->chart);
        const long area = long(chart.width) * chart.height;
        const long gold = pixelsNear(shot, chart, kGold), blue = pixelsNear(shot, chart, kBlue);
        if (count == 0) {
            EXPECT_EQ(gold + blue, 0) << "no lines";
            EXPECT_GT(shot.darkPixels(chart), area / 200) << "the chart says there are no games";
        } else {
            screenshot("statistics-chart" + scaleName());
            EXPECT_GT(gold, area / 200) << "the time line";
            EXPECT_GT(blue, area / 200) << "the moves line";
            EXPECT_GT(shot.darkPixels(chart), area / 200) << "the key";
        }
        awayFromPanels();
    }
}

// A tournament played to its end: its last card lists every level, one row each, in the order
// played; the levels a tournament gave stay in its state until the next run starts.
TEST_F(RecordsTest, ATournamentsLastCardListsItsLevels) {
    app.game.startTournament();
    settle();
    for (std::size_t level = 0; level < 4; ++level) {
        app.game.currentBoard = app.game.targetBoard;
        app.game.movesCount = std::uint32_t(4 + level);
        app.game.evaluate(false);
        ASSERT_TRUE(app.game.wonFlag);
        if (level == 3) break;
        ASSERT_TRUE(app.game.nextGameAfterWin());
        settle();
    }
    ASSERT_TRUE(app.game.tournamentFinished);
    ASSERT_EQ(app.game.tournament->results.size(), 4u);
    const GameType types[] = {BASIC, HIDDEN, FIXED, ZEN};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(app.game.tournament->results[i].type, types[i]);
        EXPECT_EQ(app.game.tournament->results[i].moves, 4 + i);
    }
    moveTo(centre(shownAt(table().at("bonus:"))));
    settle();
    const Frame shot = capture();
    screenshot("tournament-last-card" + scaleName());
    for (std::size_t i = 0; i < 4; ++i) {
        const LevelRects& row = window->bonusPanel->levels[i];
        SCOPED_TRACE(::testing::Message() << "level " << i + 1);
        EXPECT_GT(shot.darkPixels(inFrame(shot, row.game)), 40) << "its game";
        for (const LayoutRect& figure : {row.time, row.moves, row.score}) EXPECT_GT(shot.darkPixels(inFrame(shot, figure)), 8);
    }
    click(centre(shownAt(table().at("menu:"))));
    ASSERT_TRUE(pumpUntil([&] { return !app.game.wonFlag; }, 3000));
    EXPECT_TRUE(app.game.tournament->results.empty()) << "the next run lists its own levels";
    awayFromPanels();
}

} // namespace
} // namespace morvik::mainwindow_test
