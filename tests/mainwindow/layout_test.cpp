// The main window laid out from the size folder: its size and place, every key's object, and
// the pixels the objects draw where the background shows them.
#include "main_window_fixture.h"

namespace morvik::mainwindow_test {
namespace {

using LayoutWindowTest = MainWindowTest;

// Every slave's rectangle against the layout keys of the current size.
void expectEveryKeyPlaced(MainDlg& w, LayoutTable t) {
    auto at = [&](const char* key) { return t[key]; };
    auto rel = [&](const char* key, const char* parent) {
        LayoutRect r = t[key];
        r.x += t[parent].x;
        r.y += t[parent].y;
        return r;
    };
    const std::vector<std::pair<std::string, std::pair<LayoutRect, LayoutRect>>> cases = {
        {"start:", {w.startSemaphore->rect, at("start:")}},
        {"end:", {w.endSemaphore->rect, at("end:")}},
        {"bar:", {w.bar->rect, at("bar:")}},
        {"time:", {w.timePanel->rect, at("time:")}},
        {"moves:", {w.movesPanel->rect, at("moves:")}},
        {"points:", {w.scorePanel->rect, at("points:")}},
        {"setup:", {w.setupPanel->rect, at("setup:")}},
        {"setup-music:", {w.setupPanel->checkButtons[settingRow(CMD_MUSIC)]->rect, rel("setup-music:", "setup:")}},
        {"setup-sound:", {w.setupPanel->checkButtons[settingRow(CMD_SOUNDS)]->rect, rel("setup-sound:", "setup:")}},
        {"setup-full-screen:", {w.setupPanel->checkButtons[settingRow(CMD_FULL_SCREEN)]->rect, rel("setup-full-screen:", "setup:")}},
        {"setup-autohint:", {w.setupPanel->checkButtons[settingRow(CMD_AUTO_HINT)]->rect, rel("setup-autohint:", "setup:")}},
        {"setup-goal-lines:", {w.setupPanel->checkButtons[settingRow(CMD_GOAL_LINES)]->rect, rel("setup-goal-lines:", "setup:")}},
        {"stat:", {w.statPanel->rect, at("stat:")}},
        {"stat: (help)", {w.helpPanel->rect, at("stat:")}},
        {"stat_reset:", {w.statResetButton->rect, rel("stat_reset:", "stat:")}},
        {"stat_game_name:", {w.statPanel->lines[0], rel("stat_game_name:", "stat:")}},
        {"stat_average_win:", {w.statPanel->lines[1], rel("stat_average_win:", "stat:")}},
        {"stat_best_win:", {w.statPanel->lines[2], rel("stat_best_win:", "stat:")}},
        {"stat_win_no:", {w.statPanel->lines[3], rel("stat_win_no:", "stat:")}},
        {"stat_loss_no:", {w.statPanel->lines[4], rel("stat_loss_no:", "stat:")}},
        {"bonus_basic:", {w.bonusPanel->lines[0], rel("bonus_basic:", "bonus:")}},
        {"bonus_moves:", {w.bonusPanel->lines[1], rel("bonus_moves:", "bonus:")}},
        {"bonus_time:", {w.bonusPanel->lines[2], rel("bonus_time:", "bonus:")}},
        {"bonus_total:", {w.bonusPanel->lines[3], rel("bonus_total:", "bonus:")}},
        {"hint_win:", {w.hintPanel->rect, at("hint_win:")}},
        {"hint_win_matrix:", {w.hintPanel->matrixArea, at("hint_win_matrix:")}},
        {"hint_win_monitor:", {w.hintPanel->monitorArea, at("hint_win_monitor:")}},
        {"menu: (bonus)", {w.bonusPanel->rect, at("menu:")}},
        {"undo:", {w.undoButton->rect, at("undo:")}},
        {"redo:", {w.redoButton->rect, at("redo:")}},
        {"hint:", {w.hintButton->rect, at("hint:")}},
        {"game_badge:", {w.gameBadge->rect, at("game_badge:")}},
        {"matrix_menu:", {w.matrixMenuButton->rect, at("matrix_menu:")}},
        {"mv3:", {w.choiceButtons[0]->rect, at("mv3:")}},
        {"mv_3_h:", {w.choiceButtons[1]->rect, at("mv_3_h:")}},
        {"mv_3_y:", {w.choiceButtons[2]->rect, at("mv_3_y:")}},
        {"mv_3_b:", {w.choiceButtons[3]->rect, at("mv_3_b:")}},
        {"mv_3_z:", {w.choiceButtons[4]->rect, at("mv_3_z:")}},
        {"size_3:", {w.sizeButtons[0]->rect, at("size_3:")}},
        {"size_5:", {w.sizeButtons[1]->rect, at("size_5:")}},
        {"size_7:", {w.sizeButtons[2]->rect, at("size_7:")}},
        {"size_11:", {w.sizeButtons[3]->rect, at("size_11:")}},
        {"size_13:", {w.sizeButtons[4]->rect, at("size_13:")}},
    };
    for (const auto& [key, rects] : cases) {
        EXPECT_EQ(rects.first, rects.second) << key;
        EXPECT_GT(rects.second.width, 0) << key << " is in the layout file";
    }
    const auto [prev, next] = pageButtons(at("stat:"));
    EXPECT_EQ(w.helpPanel->prevButton->rect, prev);
    EXPECT_EQ(w.helpPanel->nextButton->rect, next);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.menuButtons[std::size_t(i)]->rect, menuStrip(at("menu:"), i));
    // The board canvas is a window of its own: the view places it.
    const LayoutRect frame = w.backWin()->view.toWindow(at("frame:"));
    EXPECT_EQ(w.boardWin()->GetRect(), wxRect(frame.x, frame.y, frame.width, frame.height));
}

TEST_F(LayoutWindowTest, EachSizeIsLaidOutFromItsOwnFolderCentredOnTheScreen) {
    const std::pair<int, int> sizes[] = {{3, CMD_NEW_GAME_3}, {5, CMD_NEW_GAME_5}, {7, CMD_NEW_GAME_7},
                                         {13, CMD_NEW_GAME_13}, {3, CMD_NEW_GAME_3}};
    for (const auto& [n, command] : sizes) {
        SCOPED_TRACE("size " + std::to_string(n));
        app.runCommand(command);
        settle();
        ASSERT_EQ(app.game.boardSize, unsigned(n));
        wxImage picture;
        ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
        const wxRect screen = wxGetClientDisplayRect();
        const wxRect rect = window->GetRect();
        EXPECT_EQ(rect.GetSize(), picture.GetSize());
        EXPECT_EQ(rect.x, screen.x + (screen.width - picture.GetWidth()) / 2);
        EXPECT_EQ(rect.y, screen.y + (screen.height - picture.GetHeight()) / 2);
        EXPECT_EQ(back()->GetClientSize(), window->GetClientSize());
        EXPECT_EQ(back()->masterRect, (LayoutRect{0, 0, picture.GetWidth(), picture.GetHeight()}));
        expectEveryKeyPlaced(*window, table());
        if (n == 3 || n == 5 || n == 7) screenshot("main-" + std::to_string(n));
    }
}

TEST_F(LayoutWindowTest, FullScreenCoversTheUsableAreaAndScalesEveryChildByOneFactor) {
    app.game.switches.fullScreen = true;
    window->layOut();
    settle();
    const wxRect screen = wxGetClientDisplayRect();
    const wxRect rect = window->GetRect();
    EXPECT_EQ(rect.GetPosition(), screen.GetPosition());
    EXPECT_NEAR(rect.width, screen.width, 1);
    EXPECT_NEAR(rect.height, screen.height, 1);
    const LayoutRect natural = back()->masterRect;
    EXPECT_NEAR(back()->view.factor,
                std::min(double(rect.width) / natural.width, double(rect.height) / natural.height), 1e-9);
    expectEveryKeyPlaced(*window, table());
    app.game.switches.fullScreen = false;
    window->layOut();
}

// Where nothing is drawn over it, the panel canvas shows the size's background picture.
TEST_F(LayoutWindowTest, TheCanvasShowsTheBackgroundPictureUpright) {
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(resolvePath(app.game.dataPath(false) + "background.png"), wxBITMAP_TYPE_PNG));
    const Frame shot = capture();
    ASSERT_EQ(shot.width, picture.GetWidth());
    // Points on the picture's cards and margins that no panel covers in the game view.
    const LayoutTable t = table();
    const LayoutRect stat = t.at("stat:"), frame = t.at("frame:");
    const wxPoint points[] = {{6, 6}, {shot.width - 6, shot.height - 6}, {stat.x + 5, stat.y + stat.height - 5},
                              {frame.x - 8, frame.y + frame.height / 2}, {shot.width / 2, shot.height - 3}};
    for (const wxPoint& p : points) {
        const auto got = shot.at(p.x, p.y);
        const int want[3] = {picture.GetRed(p.x, p.y), picture.GetGreen(p.x, p.y), picture.GetBlue(p.x, p.y)};
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 6) << "at " << p.x << "," << p.y;
    }
}

// Hovering a button draws its highlight inside its rectangle and nowhere else.
TEST_F(LayoutWindowTest, ButtonsHighlightExactlyWhereTheLayoutPutsThem) {
    const LayoutTable t = table();
    for (const char* key : {"undo:", "redo:", "hint:"}) {
        SCOPED_TRACE(key);
        const LayoutRect r = t.at(key);
        // The pointer leaves at the start of each round, so the highlight of the button before is
        // not part of the new "before" picture.
        awayFromPanels();
        const Frame before = capture();
        moveTo(centre(r));
        const Frame after = capture();
        // The two limits lie well apart: above 3.0 counts as a highlight, below 0.5 as unchanged.
        EXPECT_GT(after.difference(before, r), 3.0);
        // Strips to the left, to the right and below, set 8, 8 and 6 pixels off the button so that
        // its own edge is not measured. On the left, for instance, the strip runs from x - 20 to x
        // - 8.
        const LayoutRect around[] = {{r.x - 20, r.y, 12, r.height}, {r.x + r.width + 8, r.y, 12, r.height},
                                     {r.x, r.y + r.height + 6, r.width, 10}};
        for (const LayoutRect& a : around) EXPECT_LT(after.difference(before, a), 0.5);
    }
}

TEST_F(LayoutWindowTest, MenuStripsShowOnlyWhileThePointerIsInTheMenuArea) {
    const LayoutRect menu = table().at("menu:");
    awayFromPanels();
    const Frame outside = capture();
    EXPECT_FALSE(back()->menu.hover);
    // Over the menu's lower strip while the pointer is elsewhere: nothing has changed.
    moveTo({menu.x + menu.width / 2, menu.y + menu.height - 4});
    EXPECT_TRUE(back()->menu.hover);
    const Frame inside = capture();
    EXPECT_GT(inside.difference(outside, menu), 3.0);
    screenshot("menu-open");
    awayFromPanels();
    EXPECT_FALSE(back()->menu.hover);
    const Frame again = capture();
    EXPECT_LT(again.difference(outside, menu), 0.5);
}

TEST_F(LayoutWindowTest, PassingOverTheMatrixMenuOpensItAndAChoiceStartsThatGame) {
    const LayoutTable t = table();
    moveTo(centre(t.at("matrix_menu:")));
    EXPECT_EQ(app.game.panelMode, 64);
    screenshot("matrix-menu");
    click(centre(t.at("mv_3_z:")));
    EXPECT_TRUE(pumpUntil([&] { return app.game.gameType == ZEN; }, 3000));
    EXPECT_EQ(back()->menu.selectedChoice, window->choiceButtons[4]);
    awayFromPanels();
    EXPECT_EQ(app.game.panelMode, 1);
}

} // namespace
} // namespace morvik::mainwindow_test
