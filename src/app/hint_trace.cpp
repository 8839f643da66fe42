// MORVIK_TRACE_HINT=1 makes the game print to standard error, whenever it changes, the hint
// move the board shows and the state of the game, so a script driving the real program with
// the X pointer can follow the hints and check what it sees:
//
//   hint none                                   no hint is shown
//   hint 1 fromRow fromCol toRow toCol          the arrow: slide that row or column from the
//                                               from-cell to the to-cell (the shorter way round)
//   hint 2 row col row col                      the swap mark on the free cell
//   board moves seconds won n v(0,0) v(0,1) ... the current board, row 0 first
//
// Rows and columns are the board's own (row 0 at the top, column 0 at the left), not the hint's
// centred ones. Off by default; nothing runs unless the variable is set.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include <wx/timer.h>

#include "app/hint_trace.h"
#include "core/game_state.h"
#include "core/torus.h"
#include "play/hint/hint_slot.h"

namespace morvik {
namespace {

std::string shownHint(const GameState& game, const hint::HintSlot& hints) {
    const hint::Hint* h = hints.content();
    const int n = static_cast<int>(game.boardSize);
    if (!h || !h->isReal() || h->planned.empty() || n <= 0 || game.currentBoard.size() != game.boardSize)
        return "hint none";
    const hint::HintMove& m = h->planned.front();
    int zr = 0, zc = 0;
    game.currentBoard.findZero(zr, zc);
    std::ostringstream out;
    if (m.kind == 2) {
        out << "hint 2 " << zr << ' ' << zc << ' ' << zr << ' ' << zc;
        return out.str();
    }
    const int half = n / 2;
    auto wrap = [n](int v) { return wrapIndex(v, n); };
    auto shortest = [n, half](int d) { return d > half ? d - n : (-d > half ? d + n : d); };
    const int row = wrap(m.fromRow - half + zr), col = wrap(m.fromCol - half + zc);
    out << "hint " << m.kind << ' ' << row << ' ' << col << ' ' << wrap(row + shortest(m.toRow - m.fromRow)) << ' '
        << wrap(col + shortest(m.toCol - m.fromCol));
    return out.str();
}

std::string boardState(const GameState& game) {
    std::ostringstream out;
    const int n = static_cast<int>(game.currentBoard.size());
    out << "board " << game.movesCount << ' ' << game.secondsCount << ' ' << (game.wonFlag ? 1 : 0) << ' ' << n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) out << ' ' << game.currentBoard.cell(r, c);
    return out.str();
}

// Looks at the game on the event thread, as the canvases do, a few times a second.
class TraceTimer final : public wxTimer {
public:
    TraceTimer(const GameState& game, const hint::HintSlot& hints) : game(game), hints(hints) {}
    void Notify() override {
        for (auto [line, last] : {std::pair{shownHint(game, hints), &lastHint}, std::pair{boardState(game), &lastBoard}})
            if (line != *last) {
                *last = line;
                std::fprintf(stderr, "%s\n", line.c_str());
                std::fflush(stderr);
            }
    }

private:
    const GameState& game;
    const hint::HintSlot& hints;
    std::string lastHint, lastBoard;
};

} // namespace

std::unique_ptr<wxTimer> startHintTrace(const GameState& game, const hint::HintSlot& hints) {
    const char* value = std::getenv("MORVIK_TRACE_HINT");
    if (!value || std::strcmp(value, "1") != 0) return nullptr;
    auto timer = std::make_unique<TraceTimer>(game, hints);
    timer->Start(40);
    return timer;
}

} // namespace morvik
