#pragma once

// The main window of the real application, played as a player without a mouse would, or
// through its right-click menu.
#include <fstream>
#include <sstream>
#include <thread>

#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/html/helpctrl.h>
#include <wx/timer.h>

#include "core/commands.h"
#include "core/panel_mode.h"
#include "main_window_fixture.h"

namespace morvik::reach_test {

using mainwindow_test::Frame;
using mainwindow_test::MainWindowEnvironment;
using mainwindow_test::pump;
using mainwindow_test::pumpUntil;

inline std::string configFileText() {
    std::ifstream in(MainWindowEnvironment::scratch() + "/config/MorvikAppDemo.conf");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a move leaves behind: the board and the history and counters it touched.
struct MoveRecord {
    Matrix board;
    std::size_t undoEntries = 0, redoEntries = 0;
    Matrix lastUndo;
    std::uint32_t moves = 0;
    bool moveMade = false;
    GamePhase phase = Idle;
    bool operator==(const MoveRecord&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const MoveRecord& r) {
    out << "board\n";
    r.board.write(out);
    return out << " undo " << r.undoEntries << " redo " << r.redoEntries << " moves "
               << r.moves << " made " << r.moveMade << " phase " << int(r.phase);
}

class ReachTest : public mainwindow_test::MainWindowTest {
protected:
    void SetUp() override {
        mainwindow_test::MainWindowTest::SetUp();
        // Without a window manager the keys go to the window under the pointer.
        awayFromPanels();
    }

    // A key pressed in the main window, through the toolkit as a player's key. The X server
    // can be slow to deliver it: the release, which comes after the press has been handled,
    // is waited for before the pause that lets its work settle.
    void key(int code, int modifiers = wxMOD_NONE, int settleMs = 60) {
        const int before = seen.keyReleases;
        sim.Char(code, modifiers);
        EXPECT_TRUE(pumpUntil([&] { return seen.keyReleases > before; }, 3000)) << "key " << code << " arrives";
        pump(settleMs);
    }

    MoveRecord record() const {
        MoveRecord r;
        r.board = app.game.currentBoard;
        r.undoEntries = app.game.history.undoEntries().size();
        r.redoEntries = app.game.history.redoEntries().size();
        if (app.game.history.canUndo()) r.lastUndo = app.game.history.undoEntries().back().before;
        r.moves = app.game.movesCount;
        r.moveMade = app.game.moveMade;
        r.phase = app.game.phase;
        return r;
    }

    // Puts the game back to a remembered position with a clean history.
    void restore(const Matrix& board) {
        app.hintSlot.drop();
        app.game.currentBoard = board;
        app.game.history.clear();
        app.game.movesCount = 0;
        app.game.moveMade = false;
        app.game.phase = Idle;
        app.game.evaluate(true);
        window->Refresh();
        pump(30);
    }

    // Brings the keyboard cursor to a cell with the arrow keys: exactly as many presses as
    // needed, then waits for the last of them.
    void cursorTo(int row, int col) {
        KeyboardPlay& k = board()->keyboard;
        const int cols = col - k.col(), rows = row - k.row();
        for (int i = 0; i < std::abs(cols); ++i) key(cols > 0 ? WXK_RIGHT : WXK_LEFT, wxMOD_NONE, 20);
        for (int i = 0; i < std::abs(rows); ++i) key(rows > 0 ? WXK_DOWN : WXK_UP, wxMOD_NONE, 20);
        EXPECT_TRUE(pumpUntil([&] { return k.row() == row && k.col() == col; }, 2000));
        pump(40);
    }

    // The next frame of the board canvas (rows from the top).
    Frame captureBoard() { return nextFrameOf(board()); }

    // Runs `action`; meanwhile every modal dialog that opens is recorded by its title and
    // closed, so nothing waits for a player.
    std::vector<std::string> closingDialogs(const std::function<void()>& action) {
        std::vector<std::string> titles;
        wxTimer watcher;
        watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(w); dialog && dialog->IsModal()) {
                    titles.push_back(dialog->GetTitle().utf8_string());
                    dialog->EndModal(wxID_OK);
                }
        });
        watcher.Start(150);
        action();
        pump(300);
        watcher.Stop();
        return titles;
    }

    // Opens the matrix menu with the pointer and clicks one of its buttons (a layout key).
    void chooseFromMatrixMenu(const char* key) {
        SCOPED_TRACE(key);
        LayoutTable t = table();
        awayFromPanels();
        moveTo(centre(t["matrix_menu:"]));
        ASSERT_TRUE(pumpUntil([&] { return app.game.panelMode == 64; }, 2000)) << "the matrix menu opens";
        click(centre(t[key]));
        pump(150);
        settle();
    }
};

} // namespace morvik::reach_test
