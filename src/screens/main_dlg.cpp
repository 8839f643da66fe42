#include "screens/main_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/display.h>

#include "hud/help_pages.h"
#include "core/file_lookup.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "play/hint/hint.h"
#include "layout/layout.h"
#include "layout/layout_view.h"
#include "render/canvas_support.h"
#include "render/pictures_ahead.h"
#include "screens/window_identity.h"

namespace morvik {

namespace {

constexpr int kMainDlgId = 10016;

constexpr int kMenuIds[4] = {CMD_MENU_SETUP, CMD_MENU_STAT, CMD_MENU_HELP, CMD_MENU_EXIT};

void place(GlSlaveWindow* slave, const LayoutRect& rect) {
    if (slave) slave->rect = rect;
}

} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(MainDlg, wxFrame)
    EVT_PAINT(MainDlg::onPaint)
    EVT_IDLE(MainDlg::onIdle)
    EVT_CLOSE(MainDlg::onClose)
    EVT_SIZE(MainDlg::onSize)
    EVT_ERASE_BACKGROUND(MainDlg::onEraseBackground)
    EVT_CHAR(MainDlg::onChar)
    EVT_KEY_DOWN(MainDlg::onKeyDown)
    EVT_CHAR_HOOK(MainDlg::onCharHook)
wxEND_EVENT_TABLE()
// clang-format on

MainDlg::MainDlg(GameState& state, hint::HintSlot& slot, HelpPageCursor& helpPages, const wxString& title, const wxSize& size)
    // The manager's own frame: title bar, buttons and edges as on every other window of the
    // desktop, every function of the manager allowed. Full screen shows the borderless picture.
    : wxFrame(nullptr, kMainDlgId, title, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE),
      game(state),
      hints(slot) {
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    giveWindowIcons(*this);
    setWindowRole(*this, "main");
    // Both canvases draw from the same decoded pictures; the board's cell pictures are read
    // into them from now on.
    game.cellPictureLoader = &pictures;
    pictures.pictureSet = pictureSetFor(pixelScale(this));
    pictures.stallNotes = game.host;
    game.loadCellPictures();
    createChildren(helpPages);
    layOut();
}

MainDlg::~MainDlg() {
    if (game.cellPictureLoader == &pictures) game.cellPictureLoader = nullptr;
}

void MainDlg::createChildren(HelpPageCursor& helpPages) {
    background = new GlBackWin(this, game, hints, pictures);
    // The canvas gets its new size from the toolkit's layout pass, after the window's own size
    // event: the frame drawn for the old drawable would stay on the screen.
    background->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        redrawWhole();
    });
    board = new GLWin(background, game, hints, pictures, *this);
    // The two canvases are paired once: one timer, the board's, paces both and draws the panels
    // after the board; one set of textures serves both (the second context made shares the
    // first one's names, and the panels draw the board's pictures with the board's textures).
    board->companion = background;
    background->board = board;

    GlBackWin& m = *background;
    hintPanel = m.make<GlHint>(LAYER_HINT);
    for (int i = 0; i < 4; ++i) menuButtons[std::size_t(i)] = m.make<GlMenuButton>(kMenuIds[i]);
    statPanel = m.make<GlStat>(PANEL_STATISTICS);
    statResetButton = m.make<GlSlaveButton>(statPanel->layerMask, CMD_STAT_RESET);
    statNextButton = m.make<GlSlaveButton>(statPanel->layerMask, CMD_STAT_NEXT);
    statPanel->resetButton = statResetButton;
    bonusPanel = m.make<GlBonus>(PANEL_BONUS);
    scorePanel = m.make<GlScore>(LAYER_ALWAYS);
    startSemaphore = m.make<GlSemaforStart>(LAYER_ALWAYS);
    endSemaphore = m.make<GlSemaforEnd>(LAYER_ALWAYS);
    bar = m.make<GlBar>(LAYER_ALWAYS);
    m.fillingBar = bar;
    timePanel = m.make<GlTime>(LAYER_ALWAYS);
    movesPanel = m.make<GlMoves>(LAYER_ALWAYS);
    gameBadge = m.make<GlDynamicSlaveButton>();
    m.badge = gameBadge;
    gameCode = m.make<GlGameCode>();
    matrixMenuButton = m.make<GlSlaveButton>(PANEL_CHOOSER, 0);
    m.matrixMenuButton = matrixMenuButton;
    const int choiceIds[5] = {CMD_TOURNAMENT, CMD_HIDDEN, CMD_FIXED, CMD_BASIC, CMD_ZEN};
    const int choiceCodes[5] = {63, 53, 52, 51, 54};
    for (int i = 0; i < 5; ++i) choiceButtons[std::size_t(i)] = m.make<GlButton>(choiceIds[i], choiceCodes[i]);
    m.menu.selectedChoice = choiceButtons[3];
    const int sizeCommands[5] = {CMD_NEW_GAME_3, CMD_NEW_GAME_5, CMD_NEW_GAME_7, CMD_NEW_GAME_11, CMD_NEW_GAME_13};
    for (std::size_t i = 0; i < sizeButtons.size(); ++i)
        sizeButtons[i] = m.make<GlSizeButton>(sizeCommands[i], GameState::sizeOfNewGameCommand(sizeCommands[i]));
    playCodeButton = m.make<GlBoardChoice>(CMD_PLAY_CODE);
    todayButton = m.make<GlBoardChoice>(CMD_TODAYS_BOARD);
    redoButton = m.make<GlSlaveButton>(LAYER_ALWAYS, CMD_PANEL_REDO);
    undoButton = m.make<GlSlaveButton>(LAYER_ALWAYS, CMD_PANEL_UNDO);
    hintButton = m.make<GlSlaveButton>(LAYER_ALWAYS, CMD_HINT);
    m.redoButton = redoButton;
    m.undoButton = undoButton;
    m.hintButton = hintButton;
    helpPanel = m.make<GlHelp>(helpPages, "ContextHelp", 51);
    helpPanel->prevButton = m.make<GlSlaveButton>(PANEL_HELP, CMD_HELP_PREV);
    helpPanel->closeButton = m.make<GlSlaveButton>(PANEL_HELP, CMD_PANEL_CLOSE);
    helpPanel->nextButton = m.make<GlSlaveButton>(PANEL_HELP, CMD_HELP_NEXT);
    setupPanel = m.make<GlSetup>(PANEL_SETUP);
    for (const SettingInfo& s : settingTable()) {
        setupPanel->highlightButtons.push_back(m.make<GlSlaveButton>(PANEL_SETUP, s.command));
        setupPanel->checkButtons.push_back(m.make<GlSlaveButton>(PANEL_SETUP, s.command));
    }
}

void MainDlg::decodeSizeAhead(std::uint32_t size, std::function<void()> ready) {
    picturesAhead().start(sizeFolderPictures(game.sizeDataPath(size)), pictures.pictureSet,
                          [ready = std::move(ready)] {
                              // Runs on the worker thread: the size change runs on the main one.
                              if (wxTheApp) wxTheApp->CallAfter(ready);
                          });
}

void MainDlg::readPictures() {
    if (!pictures.loadSizePictures(game)) return;
    if (!commonPicturesRead) commonPicturesRead = pictures.loadCommonPictures(game);
}

namespace {

// The three records' value and day rectangles of a panel, "<panel>record_time:" and
// "<panel>record_time_date:" and so on, counted from the panel's corner.
void placeRecords(RecordRects& rects, const std::string& panel, LayoutTable& table, const LayoutRect& parent) {
    const char* records[3] = {"time", "moves", "score"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string key = panel + "record_" + records[i];
        rects.values[i] = offsetBy(table[key + ":"], parent);
        rects.dates[i] = offsetBy(table[key + "_date:"], parent);
    }
}

} // namespace

bool MainDlg::layOut() {
    SetName("MorvikGame");
    game.host->noteStall("layout");
    wxImage image;
    if (!loadMirroredPicture(game.dataPath(false) + "background.png", image, pictures.pictureSet)) return false;
    if (game.boardSize != laidOutSize) game.panelMode = PANEL_GAME;
    background->menu.hover = false;

    // A board size left in a window of the player's size is remembered before the next one
    // is laid out.
    rememberWindowSize();
    const wxRect work = workAreaOf(this);
    LayoutTable table = loadLayout(resolvePath(game.dataPath(false) + "prozori-shaped.dat"), true,
                                   ScreenArea{work.width, work.height}, false);
    const LayoutRect natural = table["background:"];
    laidOutSize = game.boardSize;
    background->masterRect = {0, 0, natural.width, natural.height};
    boardFrame = table["frame:"];
    SetMinClientSize(wxSize(std::max(natural.width / 2, 1), std::max(natural.height / 2, 1)));
    const bool fullScreen = game.switches.fullScreen && natural.width > 0 && natural.height > 0;
    if (fullScreen && !managerHasFullScreen()) {
        // No manager with a full-screen state (a bare X server): the window covers the area,
        // a size the layout chose.
        SetSize(work);
        placedSize = GetClientSize();
    } else if (fullScreen && IsShown()) {
        // The window manager's full-screen state: the whole monitor, no frame; the layout is
        // scaled into whatever size the manager gives. A window not shown yet goes full screen
        // as it shows, and is laid out at its windowed size meanwhile.
        enterManagersFullScreen();
    } else {
        // Out of full screen the manager gives the window back the place and size it had; a
        // maximised window keeps the size the manager gave it.
        const bool leavingFullScreen = !fullScreen && IsFullScreen();
        if (leavingFullScreen) ShowFullScreen(false);
        if (!leavingFullScreen && !IsMaximized() && !IsFullScreen()) {
            // The natural size, or the size the player last gave this board size, fitted with
            // the manager's frame into the work area and centred on it.
            const wxSize frame = GetSize() - GetClientSize();
            const std::string prefix = "MV" + std::to_string(game.boardSize) + "/";
            const long wantedWidth = game.config ? game.config->readLong(prefix + "width", 0) : 0;
            const long wantedHeight = game.config ? game.config->readLong(prefix + "height", 0) : 0;
            const bool wanted = wantedWidth > 0 && wantedHeight > 0 && wantedWidth < 100000 && wantedHeight < 100000;
            const LayoutRect window =
                placeInArea(natural.width, natural.height, std::max(work.width - frame.x, 1),
                            std::max(work.height - frame.y, 1), wanted ? std::int32_t(wantedWidth) : 0,
                            wanted ? std::int32_t(wantedHeight) : 0);
            SetClientSize(window.width, window.height);
            // The area need not start at the screen's corner; the frame's corner goes there.
            Move(work.x + window.x, work.y + window.y);
            placedSize = wxSize(window.width, window.height);
        }
    }
    placeCanvases();
    background->setBackground(image);

    place(startSemaphore, table["start:"]);
    place(endSemaphore, table["end:"]);
    place(bar, table["bar:"]);
    place(timePanel, table["time:"]);
    place(movesPanel, table["moves:"]);
    place(scorePanel, table["points:"]);

    const LayoutRect setup = table["setup:"];
    place(setupPanel, setup);
    for (std::size_t row = 0; row < settingTable().size(); ++row) {
        // The whole row lights and switches; the mark stays in its box. A layout without the
        // key leaves the switch unplaced.
        const LayoutRect box = table[settingTable()[row].layoutKey];
        const bool placed = box.width > 0 && box.height > 0;
        place(setupPanel->highlightButtons[row], placed ? setupRow(box, setup) : box);
        place(setupPanel->checkButtons[row], offsetBy(box, setup));
    }

    const LayoutRect stat = table["stat:"];
    place(statPanel, stat);
    place(helpPanel, stat);
    place(statResetButton, offsetBy(table["stat_reset:"], stat));
    statResetButton->normalTexture = 0;
    statResetButton->highlightTexture = background->panelResources.textures.statResetTexture;
    // The game's name is the button to the player's other games; the panel's picture says so.
    place(statNextButton, offsetBy(table["stat_game_name:"], stat));
    const char* statKeys[5] = {"stat_game_name:", "stat_average_win:", "stat_best_win:", "stat_win_no:", "stat_loss_no:"};
    for (int i = 0; i < 5; ++i) statPanel->lines[std::size_t(i)] = offsetBy(table[statKeys[i]], stat);
    // A data set from before the records and the history has no places for them: they are not
    // drawn (a missing key is an empty rectangle).
    placeRecords(statPanel->records, "stat_", table, stat);
    statPanel->chart = offsetBy(table["stat_chart:"], stat);
    // A data set from before the game codes has no place for them: they are not shown.
    statPanel->codeLine = offsetBy(table["stat_game_code:"], stat);

    // The bonus card shows over the menu area; its lines are placed by its own layout key.
    const LayoutRect bonus = table["bonus:"];
    const char* bonusKeys[4] = {"bonus_basic:", "bonus_moves:", "bonus_time:", "bonus_total:"};
    for (int i = 0; i < 4; ++i) bonusPanel->lines[std::size_t(i)] = offsetBy(table[bonusKeys[i]], bonus);
    bonusPanel->news = offsetBy(table["bonus_news:"], bonus);
    placeRecords(bonusPanel->records, "bonus_", table, bonus);
    for (std::size_t i = 0; i < bonusPanel->levels.size(); ++i) {
        const std::string level = "bonus_level" + std::to_string(i + 1);
        LevelRects& row = bonusPanel->levels[i];
        row.game = offsetBy(table[level + "_game:"], bonus);
        row.time = offsetBy(table[level + "_time:"], bonus);
        row.moves = offsetBy(table[level + "_moves:"], bonus);
        row.score = offsetBy(table[level + "_score:"], bonus);
    }

    // The hint panel draws its two areas inside its own viewport: they count from its corner.
    place(hintPanel, table["hint_win:"]);
    hintPanel->matrixArea = table["hint_win_matrix:"];
    hintPanel->monitorArea = table["hint_win_monitor:"];

    const LayoutRect menu = table["menu:"];
    // The card takes its own place, over the menu and the hint window; a layout that gives it
    // none shows it in the menu's place, as the card was before it listed records.
    place(bonusPanel, bonus.width > 0 && bonus.height > 0 ? bonus : menu);
    background->menu.area = menu;
    for (int i = 0; i < 4; ++i) {
        GlMenuButton* b = menuButtons[std::size_t(i)];
        b->rect = menuStrip(menu, i);
        std::tie(b->stripBottom, b->stripTop) = menuStripBand(i);
    }

    place(undoButton, table["undo:"]);
    place(redoButton, table["redo:"]);
    place(hintButton, table["hint:"]);

    const auto [prev, next] = pageButtons(stat);
    place(helpPanel->prevButton, prev);
    place(helpPanel->nextButton, next);

    place(gameBadge, table["game_badge:"]);
    place(gameCode, table["game_code:"]);
    place(matrixMenuButton, table["matrix_menu:"]);
    matrixMenuButton->normalTexture = 0;
    matrixMenuButton->highlightTexture = background->panelResources.textures.matrixMenuTexture;

    const std::pair<const char*, int> choiceKeys[5] = {
        {"mv3:", 0}, {"mv_3_b:", 3}, {"mv_3_z:", 4}, {"mv_3_h:", 1}, {"mv_3_y:", 2}};
    for (const auto& [key, index] : choiceKeys) place(choiceButtons[std::size_t(index)], table[key]);
    for (GlSizeButton* b : sizeButtons) place(b, table["size_" + std::to_string(b->size) + ":"]);
    place(playCodeButton, table["play_code:"]);
    place(todayButton, table["today_board:"]);

    Refresh();
    return true;
}

void MainDlg::placeCanvases() {
    if (!background || !board) return;
    const wxSize canvas = GetClientSize();
    background->SetSize(canvas);
    background->refreshView();
    const LayoutRect frame = background->view.toWindow(boardFrame);
    board->SetSize(frame.x, frame.y, frame.width, frame.height);
    redrawWhole();
}

void MainDlg::redrawWhole() {
    // Not through Refresh: what the panels show is the same, only where they are changed.
    if (background) background->requestFrame();
    if (board) board->requestFrame();
}

void MainDlg::onSize(wxSizeEvent& event) {
    event.Skip();
    placeCanvases();
    followFullScreenState();
}

void MainDlg::enterManagersFullScreen() {
    // The size events the change brings are the manager's answer, not the player's wish.
    enteringFullScreen = true;
    ShowFullScreen(true);
    enteringFullScreen = false;
}

void MainDlg::followFullScreenState() {
    // The switch on the setup panel shows the window as it is, whoever changed it (the game's
    // switch or the window manager's own means), and the next start opens it so. Without a
    // manager's full-screen state the switch alone decides.
    if (enteringFullScreen || !IsShown() || game.switches.fullScreen == IsFullScreen() || !managerHasFullScreen()) return;
    game.switches.fullScreen = IsFullScreen();
    if (game.config) game.config->writeBool(settingOfCommand(CMD_FULL_SCREEN)->key, game.switches.fullScreen);
    game.flushStore(StoreWrite::Settings);
    Refresh();
}

void MainDlg::rememberWindowSize() {
    // Full screen is a switch of its own and a maximised window the manager's size, neither a
    // size the player chose.
    if (laidOutSize == 0 || game.switches.fullScreen || IsFullScreen() || IsMaximized() || !game.config) return;
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    const std::string prefix = "MV" + std::to_string(laidOutSize) + "/";
    // Only a size the player gave the window is kept: the one the layout chose (natural, or
    // shrunk to fit a small screen) is chosen again next time.
    if (size == placedSize) return;
    game.config->writeLong(prefix + "width", size.x);
    game.config->writeLong(prefix + "height", size.y);
    game.flushStore(StoreWrite::Settings);
}


void MainDlg::Refresh(bool, const wxRect*) {
    // A change the rules or a window reported (a move, a board change, a counted second, a
    // command, a switch): both canvases draw it. Time alone redraws nothing here; each canvas
    // knows what of its own moves (GLWin::anythingMoving, GlBackWin::nextFrameAtMs).
    if (board) board->requestFrame();
    if (background) background->requestFrame();
}

void MainDlg::Update() { Refresh(); }

void MainDlg::onPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (bar) bar->StepBar();
}

void MainDlg::onIdle(wxIdleEvent&) {
    // The toolkit learns of the manager's full-screen state beside the size change.
    followFullScreenState();
    // The frame timer animates the bar; idle time only asks for its next frame, never spins.
    // Nothing moves in a window not shown yet.
    if (IsShown() && bar && background && !bar->StepBar()) background->requestFrame();
}

bool MainDlg::Show(bool show) {
    const bool drawnAhead = show && !IsShown() && board && board->drawAhead;
    if (drawnAhead) {
        restoreDrawable(*background);
        restoreDrawable(*board);
    }
    const bool changed = wxFrame::Show(show);
    // The toolkit's own full screen (without a window manager that has one) shows the window
    // again itself: no second request from in there.
    if (show && game.switches.fullScreen && background && background->masterRect.width > 0 && !IsFullScreen() &&
        !enteringFullScreen && managerHasFullScreen()) {
        enterManagersFullScreen();
    }
    // Everything is ready to draw: the first frames need not wait for the toolkit's first paint.
    if (drawnAhead) {
        board->requestFrame();
        background->requestFrame();
    }
    return changed;
}

bool MainDlg::drawAheadWhileHidden() {
    if (IsShown() || !realiseHidden(*background) || !realiseHidden(*board)) return false;
    shrinkHiddenDrawable(*background);
    shrinkHiddenDrawable(*board);
    background->drawAhead = true;
    board->drawAhead = true;
    board->requestFrame();
    background->requestFrame();
    return true;
}

void MainDlg::onKeyDown(wxKeyEvent& event) {
    // Let the toolkit make the character: the game's shortcuts are characters.
    event.Skip();
}

void MainDlg::onChar(wxKeyEvent& event) {
    // The dialog's own key handling (Escape closing it, Enter pressing a default button) never
    // runs; the game's shortcuts do.
    if (wxTheApp) wxTheApp->ProcessEvent(event);
}

void MainDlg::onCharHook(wxKeyEvent& event) {
    // Every key pressed anywhere in the window comes here first, whichever canvas has the
    // focus: it goes to the game's shortcuts as the character it makes, and no further.
    wxKeyEvent character(event);
    character.SetEventType(wxEVT_CHAR);
    const int key = event.GetKeyCode();
    if (event.ControlDown() && key >= 'A' && key <= 'Z') character.m_keyCode = key - 'A' + 1;
    onChar(character);
}

void MainDlg::onClose(wxCloseEvent&) {
    rememberWindowSize();
    hints.drop();
    Destroy();
}

} // namespace morvik
