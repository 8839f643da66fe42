// The panels of the main window on the real application: statistics, setup, undo and redo,
// the hint, the counters and the bonus after a win.
#include <cmath>
#include <fstream>
#include <sstream>

#include "main_window_fixture.h"

#include "hud/badge_choice.h"

namespace morvik::mainwindow_test {
namespace {

using PanelsTest = MainWindowTest;

// Opens the file afresh at each call, so a match shows that a value has reached the disk and not
// just the settings object in memory. A file that can't be opened gives an empty string, so a
// caller's search finds nothing and its expectation fails.
std::string configFileText() {
    std::ifstream in(MainWindowEnvironment::scratch() + "/config/MorvikAppDemo.conf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(PanelsTest, StatisticsShowTheStoredFiguresAndResetAsksOnceMoreThenWritesZeros) {
    const LayoutTable t = table();
    const std::string prefix = app.game.statisticsPrefix();
    // The stored figures are drawn as text in their lines: an empty store shows a single 0,
    // a long figure shows more ink.
    click(centre(menuStrip(t.at("menu:"), 1)));
    ASSERT_EQ(app.game.panelMode, 8);
    const LayoutRect wins = window->statPanel->lines[3], name = window->statPanel->lines[0];
    const Frame zero = capture();
    app.game.config->writeLong(prefix + "TotalWins", 123456);
    app.game.config->writeLong(prefix + "BestWin", 777);
    const Frame stored = capture();
    EXPECT_GT(zero.darkPixels(wins), 10);
    EXPECT_GT(stored.darkPixels(wins), 3 * zero.darkPixels(wins));
    EXPECT_GT(stored.darkPixels(name), 40) << "the game name " << app.game.gameName();
    screenshot("statistics");

    // The game's milliseconds stand still between the two clicks: the second one always falls
    // inside the wait, however slowly the machine runs.
    const LayoutRect resetButton = offsetBy(t.at("stat_reset:"), t.at("stat:"));
    moveTo(centre(resetButton));
    const Frame hovered = capture();
    testClock.hold();
    click(centre(resetButton));
    pump(100);
    EXPECT_EQ(app.game.config->readLong(prefix + "TotalWins", -1), 123456) << "the first click only asks once more";
    const Frame asking = capture();
    screenshot("statistics-confirm-reset");
    EXPECT_GT(asking.difference(hovered, resetButton), 2.0) << "the button reads \"Click again to reset\"";
    click(centre(resetButton));
    pump(100);
    testClock.resume();
    for (const char* key : {"TotalWins", "TotalLoses", "BestWin", "AverageWin"})
        EXPECT_EQ(app.game.config->readLong(prefix + key, -1), 0) << key;
    EXPECT_NE(configFileText().find("TotalWins=0"), std::string::npos);
    const Frame reset = capture();
    EXPECT_LT(reset.difference(zero, wins), 1.0);
    awayFromPanels();
    EXPECT_EQ(app.game.panelMode, 1);
}

// Every row of the setup panel switches its switch from its label as well as from its box, the
// pointer on the label lights the whole row, and the switch is stored at once. The music has a
// row of its own.
TEST_F(PanelsTest, EverySetupRowSwitchesFromItsLabelAndIsStored) {
    const LayoutTable t = table();
    for (std::size_t which = 0; which < settingTable().size(); ++which) {
        const SettingInfo& row = settingTable()[which];
        // Full screen lays the window out again: its row is played in the desktop tests.
        if (row.command == CMD_FULL_SCREEN) continue;
        SCOPED_TRACE(row.key);
        click(centre(menuStrip(t.at("menu:"), 0)));
        ASSERT_EQ(app.game.panelMode, 16);
        const LayoutRect box = window->setupPanel->checkButtons[which]->rect;
        const LayoutRect line = window->setupPanel->highlightButtons[which]->rect;
        ASSERT_GT(box.width, 0) << "the switch is placed";
        EXPECT_GT(line.width, 4 * box.width) << "the row reaches over its label";
        // On the label, half way along the row.
        const wxPoint label{box.x + box.width + (line.x + line.width - box.x - box.width) / 2, box.y + box.height / 2};
        moveTo({line.x + line.width / 2, line.y - 30});
        const Frame away = capture();
        moveTo(label);
        const Frame lit = capture();
        EXPECT_GT(lit.difference(away, line), 1.0) << "the row lights";
        const bool before = app.game.switches.*row.field;
        click(label);
        EXPECT_TRUE(pumpUntil([&] { return app.game.switches.*row.field != before; }, 3000));
        EXPECT_NE(configFileText().find(std::string(row.key) + "=" + (before ? "0" : "1")), std::string::npos);
        if (row.command == CMD_MUSIC) screenshot("setup-music-row");
        click(label);
        EXPECT_TRUE(pumpUntil([&] { return app.game.switches.*row.field == before; }, 3000));
        awayFromPanels();
    }
}

// Each row of the setup panel shows its own setting's state: with every other switch on, then
// the opposite, each row's mark follows its own switch and no other.
TEST_F(PanelsTest, EverySetupRowShowsItsOwnSetting) {
    const LayoutTable t = table();
    const Switches kept = app.game.switches;
    click(centre(menuStrip(t.at("menu:"), 0)));
    ASSERT_EQ(app.game.panelMode, 16);
    std::vector<Frame> frames;
    for (const bool evenOn : {true, false}) {
        for (std::size_t row = 0; row < settingTable().size(); ++row)
            app.game.switches.*settingTable()[row].field = (row % 2 == 0) == evenOn;
        const LayoutRect first = window->setupPanel->checkButtons[0]->rect;
        moveTo({first.x - 30, first.y - 30});  // on the panel, off every row
        frames.push_back(capture());
        for (std::size_t row = 0; row < settingTable().size(); ++row) {
            SCOPED_TRACE(settingTable()[row].key);
            const GlSlaveButton* check = window->setupPanel->checkButtons[row];
            EXPECT_EQ(check->normalTexture != 0, app.game.switches.*settingTable()[row].field);
        }
    }
    for (std::size_t row = 0; row < settingTable().size(); ++row) {
        SCOPED_TRACE(settingTable()[row].key);
        EXPECT_GT(frames[0].difference(frames[1], window->setupPanel->checkButtons[row]->rect), 5.0)
            << "the row's mark shows its own switch";
    }
    screenshot("setup-odd-rows-on");
    app.game.switches = kept;
    awayFromPanels();
}

TEST_F(PanelsTest, ASetupSwitchFlipsShowsItsMarkAndIsStoredAtOnce) {
    const LayoutTable t = table();
    click(centre(menuStrip(t.at("menu:"), 0)));
    ASSERT_EQ(app.game.panelMode, 16);
    GlSlaveButton* check = window->setupPanel->checkButtons[settingRow(CMD_AUTO_HINT)];
    const LayoutRect box = check->rect;
    moveTo({box.x - 30, box.y + box.height / 2});  // on the panel, off the box
    const Frame off = capture();
    ASSERT_FALSE(app.game.switches.autoHint);
    click(centre(box));
    EXPECT_TRUE(pumpUntil([&] { return app.game.switches.autoHint; }, 3000));
    EXPECT_NE(configFileText().find("HintOn=1"), std::string::npos);
    moveTo({box.x - 30, box.y + box.height / 2});
    const Frame on = capture();
    EXPECT_GT(on.difference(off, box), 5.0) << "the check mark shows";
    screenshot("setup");
    click(centre(box));
    EXPECT_TRUE(pumpUntil([&] { return !app.game.switches.autoHint; }, 3000));
    EXPECT_NE(configFileText().find("HintOn=0"), std::string::npos);
    moveTo({box.x - 30, box.y + box.height / 2});
    EXPECT_LT(capture().difference(off, box), 1.0);
}

TEST_F(PanelsTest, HelpPagesStepWithThePageButtons) {
    const LayoutTable t = table();
    click(centre(menuStrip(t.at("menu:"), 2)));
    ASSERT_EQ(app.game.panelMode, 32);
    EXPECT_EQ(app.helpPages.pageSet, "GeneralHelp");
    EXPECT_EQ(app.helpPages.page, 1);
    const LayoutRect stat = t.at("stat:");
    moveTo({stat.x + stat.width / 2, stat.y + stat.height / 2});
    const Frame first = capture();
    screenshot("help");
    const auto [prev, next] = pageButtons(stat);
    click(centre(next));
    EXPECT_TRUE(pumpUntil([&] { return app.helpPages.page == 2; }, 3000)) << app.helpPages.page;
    moveTo({stat.x + stat.width / 2, stat.y + stat.height / 2});
    EXPECT_GT(capture().difference(first, stat), 2.0) << "another page shows";
    click(centre(prev));
    click(centre(prev));
    pump(100);
    EXPECT_EQ(app.helpPages.page, 1) << "no page before the first";
}

TEST_F(PanelsTest, UndoAndRedoButtonsAndTheCounters) {
    const LayoutTable t = table();
    const Matrix start = app.game.currentBoard;
    const LayoutRect moves = t.at("moves:"), time = t.at("time:");
    const Frame before = capture();
    // A real drag of a row by one cell.
    dragOneRow();
    ASSERT_TRUE(pumpUntil([&] { return app.game.movesCount == 1u; }, 5000)) << app.game.movesCount;
    settle();
    ASSERT_FALSE(app.game.currentBoard == start);
    const Matrix moved = app.game.currentBoard;
    EXPECT_TRUE(pumpUntil([&] { return app.game.secondsCount >= 1; }, 3000)) << "time counts from the first move";
    const Frame after = capture();
    EXPECT_GT(after.difference(before, moves), 1.0);
    EXPECT_GT(after.difference(before, time), 1.0);

    click(centre(t.at("undo:")));
    EXPECT_TRUE(pumpUntil([&] { return app.game.currentBoard == start; }, 3000));
    click(centre(t.at("redo:")));
    EXPECT_TRUE(pumpUntil([&] { return app.game.currentBoard == moved; }, 3000));
}

TEST_F(PanelsTest, KeysPressedInTheWindowReachTheGameShortcuts) {
    const Matrix start = app.game.currentBoard;
    dragOneRow();
    ASSERT_TRUE(pumpUntil([&] { return !(app.game.currentBoard == start); }, 5000));
    settle();
    const Matrix moved = app.game.currentBoard;
    sim.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(pumpUntil([&] { return app.game.currentBoard == start; }, 3000)) << "Ctrl+Z undoes";
    sim.Char('y', wxMOD_CONTROL);
    EXPECT_TRUE(pumpUntil([&] { return app.game.currentBoard == moved; }, 3000)) << "Ctrl+Y redoes";
    // Escape would close an ordinary dialog; the main window stays.
    sim.Char(WXK_ESCAPE);
    pump(150);
    EXPECT_NE(app.mainWindow, nullptr);
    EXPECT_TRUE(window->IsShown());
}

TEST_F(PanelsTest, TheHintButtonShowsTheArrowAndTheHintPanel) {
    const LayoutTable t = table();
    const LayoutRect hintWin = t.at("hint_win:");
    awayFromPanels();
    const Frame before = capture();
    click(centre(t.at("hint:")));
    ASSERT_TRUE(pumpUntil([&] { return app.hintSlot.content() != nullptr; }, 3000));
    EXPECT_TRUE(app.hintSlot.content()->isReal());
    // Just below the hint panel's lower left corner, so the pointer doesn't lie on the area being
    // compared. No settle() here: the blinking arrow keeps the board moving, and the call would
    // run into its 3 second limit.
    moveTo({hintWin.x + 4, hintWin.y + hintWin.height + 4});
    const Frame shown = capture();
    EXPECT_GT(shown.difference(before, hintWin), 5.0);
    EXPECT_TRUE(board()->anythingMoving()) << "the board blinks its arrow";
    screenshot("hint");
    // Closing the window drops the hint.
    app.mainWindow->Close();
    EXPECT_TRUE(pumpUntil([&] { return app.mainWindow == nullptr; }));
    EXPECT_TRUE(!app.hintSlot.content() || !app.hintSlot.content()->isReal());
}

// The player who presses the hint button before every move and drags the arrow as drawn: the
// plan on show stays through the presses and every move made is the one it planned, so the
// presses lead somewhere rather than round in circles.
TEST_F(PanelsTest, PressingTheHintButtonBeforeEveryMoveKeepsThePlanAndFollowsIt) {
    app.game.newGameCommand(CMD_NEW_GAME_5);
    settle();
    const LayoutTable t = table();
    const wxSize side = board()->GetClientSize();
    // Drawing units (-1 .. 1, upwards) to the board canvas' pixels: the board is drawn 5 pixels in.
    auto pixel = [&](double ux, double uy) {
        return wxPoint(5 + static_cast<int>((ux + 1) / 2 * (side.x - 10)), 5 + static_cast<int>((1 - uy) / 2 * (side.y - 10)));
    };
    int kept = 0;
    for (int move = 0; move < 10 && !app.game.solved; ++move) {
        SCOPED_TRACE(::testing::Message() << "move " << move);
        const bool keeps = app.hintSlot.keepsPlan();
        const hint::Hint* before = app.hintSlot.content();
        const int advanced = before ? before->advanced : 0;
        click(centre(t.at("hint:")));
        ASSERT_TRUE(pumpUntil([&] { return app.hintSlot.busy(); }, 3000));
        const hint::Hint* h = app.hintSlot.content();
        if (keeps) {
            ++kept;
            EXPECT_EQ(h, before) << "the same plan";
            EXPECT_EQ(h->advanced, advanced);
        } else {
            EXPECT_EQ(h->advanced, 0) << "a fresh plan";
        }
        const hint::HintMove next = app.hintSlot.shownMove();
        ASSERT_TRUE(next.valid);
        ASSERT_EQ(next.kind, 1);
        const BoardScene scene(app.game, board()->input, side.x, side.y);
        const HintArrow arrow = scene.hintArrow(next);
        const double turn = arrow.angle * 3.14159265358979323846 / 180, length = arrow.x1 - arrow.x0;
        const double tailY = (arrow.y0 + arrow.y1) / 2;
        Matrix expected = app.game.currentBoard.centredCopy();
        hint::applySlide(expected, next);
        const int followed = h->advanced;
        dragOnBoard(pixel(arrow.x0, tailY), pixel(arrow.x0 + length * std::cos(turn), tailY + length * std::sin(turn)));
        ASSERT_EQ(app.game.currentBoard.centredCopy(), expected) << "the planned move";
        if (app.hintSlot.content()) {
            EXPECT_EQ(app.hintSlot.content()->advanced, followed + 1) << "followed, not dropped";
        }
    }
    EXPECT_GT(kept, 3) << "presses in the middle of a plan kept it";
}

TEST_F(PanelsTest, AWinShowsTheBonusAndAClickStartsTheNextGame) {
    const LayoutTable t = table();
    const LayoutRect bar = t.at("bar:"), start = t.at("start:"), end = t.at("end:"), menu = t.at("menu:");
    // One move from the goal: the top row of the solved board turned by one.
    Matrix nearly = app.game.targetBoard;
    nearly.rotateRow(1, app.game.boardSize - 1);
    app.game.currentBoard = nearly;
    app.game.startBoard = nearly;
    app.game.evaluate(false);
    settle();
    const Frame playing = capture();
    ASSERT_FALSE(app.game.wonFlag);
    const int side = board()->GetClientSize().x / 3;
    dragOnBoard({side + side / 2, side / 2}, {side / 2, side / 2});
    if (!app.game.wonFlag) dragOnBoard({side / 2, side / 2}, {side + side / 2, side / 2});
    ASSERT_TRUE(pumpUntil([&] { return app.game.wonFlag; }, 2000));
    EXPECT_EQ(app.game.panelMode, 4);
    EXPECT_GT(app.game.basicPoints, 0);
    moveTo(centre(menu));
    settle();
    const Frame won = capture();
    EXPECT_GT(won.difference(playing, menu), 5.0) << "the bonus panel shows";
    EXPECT_GT(won.darkPixels(window->bonusPanel->lines[3]), 20) << "the total";
    EXPECT_GT(won.difference(playing, {bar.x + bar.width * 3 / 4, bar.y, bar.width / 4, bar.height}), 2.0)
        << "the bar has run to the end";
    EXPECT_GT(won.difference(playing, end), 2.0) << "the end semaphore shows the completed groups";
    EXPECT_GT(won.difference(playing, start), 2.0) << "the start semaphore empties";
    screenshot("bonus");

    click(centre(menu));
    EXPECT_TRUE(pumpUntil([&] { return !app.game.wonFlag; }, 3000));
    EXPECT_EQ(app.game.movesCount, 0u);
    EXPECT_FALSE(app.game.currentBoard == app.game.targetBoard);
    EXPECT_EQ(app.game.boardSize, 3u);
}

// A tournament played through on the real window: each level's card is the tournament's card
// (its running totals), the badge names the level just won, the last card is the tournament's
// own and the click after it starts the tournament again from its first level.
TEST_F(PanelsTest, TournamentCardsNameTheLevelJustWonAndTheLastSaysWhatComesNext) {
    const LayoutRect menu = table().at("menu:");
    app.game.startTournament();
    settle();
    const char* levels[] = {"1/4 BASIC", "2/4 HIDDEN", "3/4 FIXED", "4/4 ZEN"};
    Frame levelCard;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(levels[i]);
        EXPECT_EQ(tournamentBadgeCaption(app.game), levels[i]) << "during play";
        app.game.currentBoard = app.game.targetBoard;
        app.game.movesCount = 4;
        app.game.evaluate(false);
        ASSERT_TRUE(app.game.wonFlag);
        EXPECT_EQ(tournamentBadgeCaption(app.game), levels[i]) << "on its card";
        moveTo(centre(menu));
        settle();
        if (i == 0) {
            levelCard = capture();
            screenshot("tournament-level-card");
        }
        if (i == 3) {
            EXPECT_TRUE(app.game.tournamentFinished);
            EXPECT_GT(capture().difference(levelCard, menu), 2.0) << "the tournament's own card";
            screenshot("tournament-won-card");
        }
        click(centre(menu));
        ASSERT_TRUE(pumpUntil([&] { return !app.game.wonFlag; }, 3000));
    }
    EXPECT_TRUE(app.game.tournamentActive);
    EXPECT_EQ(tournamentBadgeCaption(app.game), "1/4 BASIC") << "the tournament again from its first level";
}

} // namespace
} // namespace morvik::mainwindow_test
