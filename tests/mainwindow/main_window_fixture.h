#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/uiaction.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assert_handler.h"
#include "app/data_archive.h"
#include "app/morvik_app.h"
#include "board_moves.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "event_pump.h"
#include "input_seen.h"
#include "core/file_lookup.h"
#include "hud/menu_state.h"
#include "hud/panel_math.h"
#include "play/hint/hint.h"
#include "render/canvas_support.h"
#include "render/game_message.h"
#include "layout/layout.h"
#include "screens/main_dlg.h"

namespace morvik::mainwindow_test {

using test::pump;
using test::pumpUntil;

// The real application object in the test process (started without its start-up sequence),
// its settings in a private folder, the generated data set unpacked once.
class MainWindowEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        folder = std::make_unique<test::TempDir>("morvik-mainwindow-test");
        scratch() = folder->str();
        std::filesystem::create_directories(scratch() + "/home");
        std::filesystem::create_directories(scratch() + "/config");
        std::filesystem::create_directories(scratch() + "/data");
        setenv("HOME", (scratch() + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (scratch() + "/config").c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("MORVIK_ABORT_ON_ASSERT", "1", 1);
        static int argc = 1;
        static char name[] = "mainwindow_test";
        static char* argv[] = {name, nullptr};
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "the toolkit did not start (no display?)";
        installAssertHandler();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        std::string data = scratch() + "/data/";
        ASSERT_TRUE(extractDataArchive(MORVIK_TEST_ARCHIVE, data, true,
                                       [](const std::string& text) { ADD_FAILURE() << text; }));
        loop = std::make_unique<wxGUIEventLoop>();
        wxEventLoopBase::SetActive(loop.get());
    }
    void TearDown() override {
        pump(20);
        wxEventLoopBase::SetActive(nullptr);
        loop.reset();
        wxEntryCleanup();
        folder.reset();
    }
    static std::string& scratch() {
        static std::string folder;
        return folder;
    }

private:
    std::unique_ptr<test::TempDir> folder;
    std::unique_ptr<wxGUIEventLoop> loop;
};

// Pixels of one frame of the panel canvas, read from the back buffer before the swap; rows
// from the top.
struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    std::array<int, 3> at(int x, int y) const {
        const std::size_t k = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 3;
        return {rgb[k], rgb[k + 1], rgb[k + 2]};
    }
    // Mean absolute channel difference over a rectangle.
    double difference(const Frame& other, const LayoutRect& r) const {
        double sum = 0;
        long count = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const auto a = at(x, y), b = other.at(x, y);
                for (int c = 0; c < 3; ++c) sum += std::abs(a[c] - b[c]);
                ++count;
            }
        return count ? sum / double(count) : 0;
    }
    // How many pixels of the rectangle are dark (text ink).
    long darkPixels(const LayoutRect& r) const {
        long dark = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const auto p = at(x, y);
                if (p[0] + p[1] + p[2] < 200) ++dark;
            }
        return dark;
    }
};

// The main window of the real application on the real data set, driven by the toolkit's
// input simulator. Every game it starts draws its board from one fixed seed.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        prepareGame();
        ASSERT_TRUE(app.openMainWindow());
        attachShownWindow();
    }

    // The application's state for a fresh 3 x 3 game, before any window.
    void prepareGame() {
        app.game.useClock(testClock);
        setGameMessageSink([this](const std::string& text) { messages.push_back(text); });
        app.loadSettings();
        app.game.tempPath = MainWindowEnvironment::scratch() + "/data/";
        app.game.playerName = "tester";
        app.game.switches.sounds = false;
        app.game.switches.music = false;
        app.game.switches.autoHint = false;
        app.game.tournamentActive = false;
        app.game.tournament.reset();
        app.game.moveMade = false;
        app.game.wonFlag = false;
        app.game.gameType = BASIC;
        app.game.fillScoreTables();
        app.game.newGame(3);
    }

    // The main window the application shows, once its first frames have settled.
    void attachShownWindow() {
        window = dynamic_cast<MainDlg*>(app.mainWindow);
        ASSERT_NE(window, nullptr);
        // The simulator works through the top window: the pointer waits off the window.
        sim.MouseMove(1, 1);
        ASSERT_TRUE(pumpUntil([&] { return back()->framesDrawn > 0 && board()->framesDrawn > 0; }));
        settle();
    }

    void TearDown() override {
        if (app.mainWindow) {
            app.mainWindow->Close();
            EXPECT_TRUE(pumpUntil([&] { return app.mainWindow == nullptr; }));
        }
        pump(30);
        setGameMessageSink(nullptr);
        // The application outlives this test's clock.
        app.game.useClock(systemClock());
        EXPECT_TRUE(messages.empty()) << messages.front();
    }

    GlBackWin* back() const { return window->backWin(); }
    GLWin* board() const { return window->boardWin(); }

    LayoutTable table() const {
        const wxRect screen = wxGetClientDisplayRect();
        return loadLayout(resolvePath(app.game.dataPath(false) + "prozori-shaped.dat"), true,
                          ScreenArea{screen.width, screen.height}, app.game.switches.fullScreen);
    }

    // Lets the background fade in and the bar and board come to rest. A bounded courtesy: a
    // hint arrow on show never rests, so a test whose verdict needs a still board waits for that
    // itself.
    void settle() {
        pumpUntil([&] { return back()->fade.y > 0.995 && !back()->frameWanted() && !board()->anythingMoving(); }, 3000);
        pump(60);
    }

    // The next frame a canvas draws (the panel canvas or the board canvas): read from its back
    // buffer just before the swap.
    template <typename Canvas>
    Frame nextFrameOf(Canvas* canvas) {
        Frame shot;
        bool taken = false;
        canvas->beforeSwap = [&] {
            const wxSize size = physicalClientSize(canvas);
            shot.width = size.x;
            shot.height = size.y;
            shot.rgb.resize(std::size_t(shot.width) * std::size_t(shot.height) * 3);
            glReadBuffer(GL_BACK);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, shot.width, shot.height, GL_RGB, GL_UNSIGNED_BYTE, shot.rgb.data());
            taken = true;
        };
        canvas->requestFrame();
        EXPECT_TRUE(pumpUntil([&] { return taken; }));
        canvas->beforeSwap = nullptr;
        return shot;
    }
    Frame capture() { return nextFrameOf(back()); }

    // The pointer to a point of the panel canvas (or of the board canvas).
    // Waits until the window has seen the pointer there (no motion comes when it is there).
    void moveTo(wxPoint canvasPoint, wxWindow* on = nullptr) {
        const wxPoint target = (on ? on : static_cast<wxWindow*>(back()))->ClientToScreen(canvasPoint);
        const bool already = wxGetMousePosition() == target;
        sim.MouseMove(target);
        if (!already) pumpUntil([&] { return seen.pointer == target; }, 5000);
        pump(20);
    }
    static wxPoint centre(const LayoutRect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    void click(wxPoint canvasPoint) {
        moveTo(canvasPoint);
        sim.MouseDown();
        pump(40);
        releaseButton();
    }
    // Lets the button go and waits until the window has handled the release.
    void releaseButton() {
        const int before = seen.buttonReleases;
        sim.MouseUp();
        EXPECT_TRUE(pumpUntil([&] { return seen.buttonReleases > before; }, 5000)) << "the button's release arrives";
        pump(20);
    }
    void awayFromPanels() { moveTo({4, 4}); }

    // The pixel centre of a board cell, in board canvas coordinates.
    wxPoint cellCentre(int row, int col) const {
        const wxSize canvas = board()->GetClientSize();
        const int n = int(app.game.boardSize), w = canvas.x / n, h = canvas.y / n;
        return {col * w + w / 2, row * h + h / 2};
    }
    wxPoint cellCentre(Cell cell) const { return cellCentre(cell.first, cell.second); }

    // Drags one row of the board in play by one cell, from a cell the game turns into a line
    // drag: never the free cell (which drags the whole board) nor a colour on its line (which
    // starts a full path move).
    void dragOneRow() {
        const std::optional<test::CellDrag> drag = test::lineDragOn(app.game, true);
        ASSERT_TRUE(drag) << "no cell of this board starts a line drag";
        dragOnBoard(cellCentre(drag->from), cellCentre(drag->to));
    }

    // Drags the board canvas from one point to another in a few steps.
    void dragOnBoard(wxPoint from, wxPoint to) {
        moveTo(from, board());
        sim.MouseDown();
        pump(40);
        for (int k = 1; k <= 6; ++k) moveTo(from + (to - from) * k / 6, board());
        releaseButton();
    }

    // Saves the whole screen for a look, when MORVIK_SCREENSHOTS names a folder.
    void screenshot(const std::string& name) {
        const char* folder = std::getenv("MORVIK_SCREENSHOTS");
        if (!folder || !*folder) return;
        pump(100);
        const std::string command = "import -window root '" + std::string(folder) + "/" + name + ".png'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    test::TestClock testClock;
    MorvikApp& app = wxGetApp();
    MainDlg* window = nullptr;
    wxUIActionSimulator sim;
    test::InputSeen seen;
    std::vector<std::string> messages;
};

} // namespace morvik::mainwindow_test
