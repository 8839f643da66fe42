#include "play/full_path_move.h"

#include "core/game_state.h"
#include "core/torus.h"

namespace morvik {

namespace {

constexpr double kPole1 = -10, kPole2 = -12;

bool validLine(int index, const std::vector<std::vector<Cell>>& lines) {
    return index >= 0 && static_cast<std::size_t>(index) < lines.size();
}

} // namespace

FullPathMove::FullPathMove(GameState& state, int width, int height, int pressX, int pressY)
    : MoveController(state, width, height, pressX, pressY) {
    for (int i = 0; i < size; ++i) followers.push_back(makeFollower(kPole1, kPole2, 0, game.clock().nowMs()));
}

double FullPathMove::rowOffset(int row, int /*col*/) {
    const int n = size;
    const int c = wrapIndex(row, n);
    if (c == n / 2) return 0;
    int d = 0;
    const auto& groups = game.colourGroups;
    if (validLine(pointerLine, groups) && validLine(pressLine, groups)) {
        const auto& to = groups[pointerLine];
        const auto& from = groups[pressLine];
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
            if (to[i].first == c) {
                d = to[i].second - from[i].second;
                break;
            }
    }
    return followers[c].stepToNow(d * 2.0 / n, game.clock().nowMs());
}

double FullPathMove::columnOffset(int /*row*/, int col) {
    const int n = size;
    const int c = wrapIndex(col, n);
    if (c == n / 2) return 0;
    int e = 0;
    if (validLine(pointerLine, lines) && validLine(pressLine, lines)) {
        const auto& to = lines[pointerLine];
        const auto& from = lines[pressLine];
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
            if (to[i].second == c) {
                e = to[i].first - from[i].first;
                break;
            }
    }
    // Rows grow downwards, drawing units upwards.
    return followers[c].stepToNow(e * -2.0 / n, game.clock().nowMs());
}

std::optional<Move> FullPathMove::move() const {
    // A press or pointer on the free cell carries no line: the board stays as it is.
    if (!validLine(pointerLine, lines) || !validLine(pressLine, lines)) return std::nullopt;
    if (dragHorizontal) return Move::path(pressLine, pointerLine, false);
    if (dragVertical) return Move::path(pressLine, pointerLine, true);
    return std::nullopt;
}

} // namespace morvik
