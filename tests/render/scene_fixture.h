#pragma once

#include <gtest/gtest.h>

#include "core/clock.h"
#include "support/fake_clock.h"
#include "core/game_state.h"
#include "play/board_canvas.h"
#include "play/board_input.h"
#include "play/hint/hint_slot.h"

namespace morvik::render_test {

class QuietCanvas final : public BoardCanvas {
public:
    void redraw() override {}
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }
    bool hasCapture() const override { return captured; }
    void updateMainWindowUI() override {}
    void redrawMainWindow() override {}
    bool captured = false;
};

// A game of the given size and type on a canvas of 600 x 600 pixels, on a clock that stands
// still. The board starts as the target with its free cell moved to (1, 1).
class SceneFixture : public ::testing::Test {
protected:
    static constexpr int kSide = 600;

    void SetUp() override {
        fixedClock.ms = 10'000'000;
    }
    void TearDown() override { hints.drop(); }

    void start(int n, GameType type = BASIC) {
        game.switches.sounds = false;
        game.switches.music = false;
        game.gameType = type;
        game.newGame(static_cast<std::uint32_t>(n));
        game.currentBoard = game.targetBoard;
        game.currentBoard.rotateAllColumns(1 - n / 2);
        game.currentBoard.rotateAllRows(1 - n / 2);
        input.onSize(kSide, kSide);
    }

    // Puts the input in the middle of a drag from pixel (px, py) to (x, y).
    void dragging(GamePhase phase, bool horizontal, bool vertical, int px, int py, int x, int y) {
        game.phase = phase;
        input.drag.horizontal = horizontal;
        input.drag.vertical = vertical;
        const int cell = kSide / static_cast<int>(game.boardSize);
        input.drag.pressX = px;
        input.drag.pressY = py;
        input.drag.pressRow = py / cell;
        input.drag.pressCol = px / cell;
        input.drag.dragX = x;
        input.drag.dragY = y;
    }

    test::FakeClock fixedClock;
    GameState game{fixedClock};
    hint::HintSlot hints{game};
    QuietCanvas canvas;
    BoardInput input{game, hints, canvas};
};

} // namespace morvik::render_test
