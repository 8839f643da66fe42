#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/new_game.h"
#include "play/board_canvas.h"
#include "play/board_input.h"
#include "play/hint/hint_slot.h"
#include "support/fake_clock.h"
#include "support/recording_host.h"

namespace morvik::testing {

using ManualClock = test::FakeClock;

using test::RecordingHost;

class RecordingCanvas final : public BoardCanvas {
public:
    void redraw() override { events.push_back("redraw"); }
    void captureMouse() override {
        events.push_back("capture");
        captured = true;
    }
    void releaseMouse() override {
        events.push_back("release");
        captured = false;
    }
    bool hasCapture() const override { return captured; }
    void updateMainWindowUI() override { events.push_back("updateUI"); }
    void redrawMainWindow() override { events.push_back("redrawMain"); }
    int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
    std::vector<std::string> events;
    bool captured = false;
};

// A game state on a clock the test drives, with a board input on a canvas of 100 pixels per
// cell, and the game's hint slot beside it.
class PlayTest : public ::testing::Test {
protected:
    static constexpr int kCell = 100;

    PlayTest() : input(game, hints, canvas) {
        clock.ms = 5'000'000;
        host.hintQuery = [this] { return hints.busy(); };
        host.onEndHint = [this] { hints.drop(); };
        game.host = &host;
        game.switches.sounds = true;
        game.switches.music = false;
        game.fillScoreTables();
    }
    void start(std::uint32_t size, std::int32_t type) {
        hints.drop();
        game.gameType = type;
        game.wonFlag = false;  // a test may have won the previous game
        game.panelMode = PANEL_GAME;
        game.newGame(size);
        input.onSize(kCell * static_cast<int>(size), kCell * static_cast<int>(size));
        host.sounds.clear();
    }
    // Puts a board in play (rows listed from row 0) and evaluates it as a release would.
    void setBoard(const Matrix& board) {
        game.currentBoard = board;
        game.evaluate(false);
        host.sounds.clear();
    }
    int n() const { return static_cast<int>(game.boardSize); }
    static int centre(int cell) { return cell * kCell + kCell / 2; }

    // A press on the cell, motions along the way, a release `dCol`/`dRow` cells further.
    void dragCells(int row, int col, int dRow, int dCol) {
        const int x = centre(col), y = centre(row);
        input.onMotion(x, y, false);
        input.onLeftDown(x, y);
        const int sx = dCol > 0 ? 1 : dCol < 0 ? -1 : 0, sy = dRow > 0 ? 1 : dRow < 0 ? -1 : 0;
        input.onMotion(x + 10 * sx, y + 10 * sy, true);
        input.onMotion(x + dCol * kCell, y + dRow * kCell, true);
        input.onLeftUp(x + dCol * kCell, y + dRow * kCell);
    }
    // The cell of the current board at a centred position.
    Cell boardCell(int centredRow, int centredCol) const {
        int zr = 0, zc = 0;
        game.currentBoard.findZero(zr, zc);
        const int h = n() / 2;
        return {((centredRow + zr - h) % n() + n()) % n(), ((centredCol + zc - h) % n() + n()) % n()};
    }
    // Performs a kind-1 hint move by dragging its cell the shorter way round.
    void performSlide(const hint::HintMove& m) {
        const Cell at = boardCell(m.fromRow, m.fromCol);
        auto shortest = [&](int d) {
            d = ((d % n()) + n()) % n();
            return d > n() / 2 ? d - n() : d;
        };
        if (m.fromRow == m.toRow)
            dragCells(at.first, at.second, 0, shortest(m.toCol - m.fromCol));
        else
            dragCells(at.first, at.second, shortest(m.toRow - m.fromRow), 0);
    }

    // Double-clicks the free cell and lets the swap run its second.
    void performSwap() {
        int zr = 0, zc = 0;
        game.currentBoard.findZero(zr, zc);
        input.onMotion(centre(zc), centre(zr), false);
        input.onLeftDown(centre(zc), centre(zr));
        input.onLeftUp(centre(zc), centre(zr));
        input.onLeftDClick(centre(zc), centre(zr));
        input.onLeftUp(centre(zc), centre(zr));
        for (int i = 0; i < 100 && input.isSwapRunning(); ++i) {
            clock.ms += 16;
            input.advanceSwap();
        }
    }
    void perform(const hint::HintMove& m) { m.kind == 2 ? performSwap() : performSlide(m); }

    ManualClock clock;
    RecordingHost host;
    RecordingCanvas canvas;
    GameState game{clock};
    hint::HintSlot hints{game};
    BoardInput input;
};

using morvik::goalBoard;

// The goal with the first cells of two tracks exchanged, so that both are incomplete.

inline Matrix breakTracks(Matrix board, const std::vector<std::vector<Cell>>& groups, int a, int b) {
    std::swap(board.cell(groups[a][0].first, groups[a][0].second), board.cell(groups[b][0].first, groups[b][0].second));
    return board;
}

// A board with two colour values exchanged everywhere (ZEN lines keep their shape).
inline Matrix relabel(Matrix board, int a, int b) {
    for (auto& row : board.rows)
        for (int& v : row) v = v == a ? b : v == b ? a : v;
    return board;
}

} // namespace morvik::testing
