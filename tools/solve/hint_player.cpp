#include "tools/solve/hint_player.h"

#include <chrono>

namespace morvik::solve {

namespace {

// The shorter way round the torus, as the hint's arrow shows it.
int shortest(int delta, int n) {
    delta %= n;
    if (delta > n / 2) delta -= n;
    if (delta < -n / 2) delta += n;
    return delta;
}

} // namespace

const char* outcomeName(HintPlayer::Outcome outcome) {
    switch (outcome) {
    case HintPlayer::Outcome::Solved: return "solved";
    case HintPlayer::Outcome::Stuck: return "stuck";
    case HintPlayer::Outcome::Capped: return "capped";
    }
    return "";
}

HintPlayer::HintPlayer() : input(game, hints, canvas) {
    host.hintQuery = [this] { return hints.busy(); };
    host.onEndHint = [this] { hints.drop(); };
    game.host = &host;
    game.switches.sounds = true;
    game.switches.music = false;
    game.fillScoreTables();
    clock.ms = 1'000'000;
}

HintPlayer::~HintPlayer() = default;

void HintPlayer::newGame(std::uint32_t size, std::int32_t type, std::int64_t seedSeconds) {
    hints.drop();
    game.wonFlag = false;
    game.panelMode = PANEL_GAME;
    game.newGame(GameDesc{size, type, static_cast<std::uint32_t>(seedSeconds)});
    input.onSize(kCell * static_cast<int>(size), kCell * static_cast<int>(size));
    host.sounds.clear();
}

void HintPlayer::slideGesture(int row, int col, int dRow, int dCol) {
    const int px = col * kCell + kCell / 2, py = row * kCell + kCell / 2;
    input.onMotion(px, py, false);
    pause(30);
    input.onLeftDown(px, py);
    // The first motion stays inside the pressed cell so that it chooses the axis there.
    const int sx = dCol > 0 ? 1 : dCol < 0 ? -1 : 0;
    const int sy = dRow > 0 ? 1 : dRow < 0 ? -1 : 0;
    pause(16);
    input.onMotion(px + 10 * sx, py + 10 * sy, true);
    const int steps = 2 * (std::abs(dRow) + std::abs(dCol));
    for (int i = 1; i <= steps; ++i) {
        pause(16);
        input.onMotion(px + dCol * kCell * i / steps, py + dRow * kCell * i / steps, true);
    }
    pause(16);
    input.onLeftUp(px + dCol * kCell, py + dRow * kCell);
}

void HintPlayer::swapGesture() {
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    const int px = zc * kCell + kCell / 2, py = zr * kCell + kCell / 2;
    input.onMotion(px, py, false);
    input.onLeftDown(px, py);
    pause(40);
    input.onLeftUp(px, py);
    pause(40);
    input.onLeftDClick(px, py);
    pause(40);
    input.onLeftUp(px, py);
    for (int i = 0; i < 200 && input.isSwapRunning(); ++i) {
        pause(16);
        input.advanceSwap();
    }
}

bool HintPlayer::perform(const hint::HintMove& move) {
    const int n = static_cast<int>(game.boardSize);
    const int h = n / 2;
    const std::uint32_t movesBefore = game.movesCount;
    const Matrix before = game.currentBoard;
    if (move.kind == 2) {
        swapGesture();
        return !(game.currentBoard == before);
    }
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    const int row = ((move.fromRow + zr - h) % n + n) % n;
    const int col = ((move.fromCol + zc - h) % n + n) % n;
    if (move.fromRow == move.toRow)
        slideGesture(row, col, 0, shortest(move.toCol - move.fromCol, n));
    else
        slideGesture(row, col, shortest(move.toRow - move.fromRow, n), 0);
    return game.movesCount != movesBefore;
}

HintPlayer::Result HintPlayer::play(std::uint32_t maxMoves, bool askEveryMove) {
    Result result;
    // Swaps are not counted as moves, so the gestures have a cap of their own.
    std::uint64_t gestures = 0;
    for (;; ++gestures) {
        if (game.solved) {
            result.outcome = Outcome::Solved;
            break;
        }
        if (game.movesCount >= maxMoves || gestures >= 2ull * maxMoves + 16) {
            result.outcome = Outcome::Capped;
            break;
        }
        hint::HintMove next = askEveryMove ? hint::HintMove{} : hints.peekNext();
        if (!next.valid) {
            const bool fresh = !hints.keepsPlan();
            const auto start = std::chrono::steady_clock::now();
            hints.request();
            ++result.asks;
            if (fresh) {
                result.planNanos += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
                ++result.plans;
            }
            if (!hints.content() || !(next = hints.peekNext()).valid) {  // no hint, or an empty plan, on an unsolved board
                result.stuckGame = game.savedGameText();
                break;
            }
        }
        const int abortedBefore = host.count(SoundId::HintAborted);
        const std::string position = game.savedGameText();
        if (!perform(next) || host.count(SoundId::HintAborted) != abortedBefore) {  // the board cannot take the move, or the hint gave up
            result.stuckGame = position;
            result.stuckMove = next;
            break;
        }
        pause(500);
    }
    result.moves = game.movesCount;
    return result;
}

} // namespace morvik::solve
