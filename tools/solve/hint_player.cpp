#include "tools/solve/hint_player.h"

#include <chrono>

#include "core/play_move.h"
#include "core/torus.h"

namespace morvik::solve {

namespace {

// The shorter way round the torus, as the hint's arrow shows it.
int shortest(int delta, int n) {
    // With n = 5, a delta of 4 becomes -1 and -3 becomes 2. An odd n has no tie between the two
    // ways.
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

HintPlayer::HintPlayer() {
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
    host.sounds.clear();
}

Move HintPlayer::moveFor(const hint::HintMove& move) const {
    if (move.kind == 2) return Move::swap();
    const int n = static_cast<int>(game.boardSize);
    const int h = n / 2;
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    const bool slidesRow = move.fromRow == move.toRow;
    const int cells = slidesRow ? shortest(move.toCol - move.fromCol, n) : shortest(move.toRow - move.fromRow, n);
    // In ZEN every press carries its colour's path, so the pointer following the arrow makes
    // the path move from the pressed cell's line onto the line of the cell it is let go on.
    if (game.gameType == ZEN) {
        const Cell from{move.fromRow, move.fromCol};
        const Cell to = slidesRow ? Cell{move.fromRow, wrapIndex(move.fromCol + cells, n)}
                                  : Cell{wrapIndex(move.fromRow + cells, n), move.fromCol};
        return Move::path(goalLineOf(game.colourGroups, from), goalLineOf(game.colourGroups, to), !slidesRow);
    }
    if (slidesRow) return Move::row(wrapIndex(move.fromRow + zr - h, n), cells);
    return Move::column(wrapIndex(move.fromCol + zc - h, n), cells);
}

bool HintPlayer::perform(const hint::HintMove& move) {
    const std::uint32_t movesBefore = game.movesCount;
    // The release of a gesture restarts the automatic hint's delay; so does a move played here.
    game.hintTimer.start(game.boardSize, game.clock().nowMs());
    const MoveEffects fx = playMove(game, moveFor(move), [this] { hints.follow(); });
    if (move.kind == 2) return fx.boardChanged;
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
        const std::size_t entriesBefore = game.history.undoEntries().size();
        if (!perform(next) || host.count(SoundId::HintAborted) != abortedBefore) {  // the board cannot take the move, or the hint gave up
            // The position the move was tried on, with the moves that led there; taken only
            // now, as the text grows with the history.
            if (game.history.undoEntries().size() > entriesBefore) game.undo();
            result.stuckGame = game.savedGameText();
            result.stuckMove = next;
            break;
        }
    }
    result.moves = game.movesCount;
    return result;
}

} // namespace morvik::solve
