#include "core/new_game.h"

#include "core/game_type.h"
#include "core/random.h"

namespace morvik {

Matrix goalBoard(std::uint32_t size) {
    Matrix goal(size);
    goal.fillPattern();
    for (auto& row : goal.rows)
        for (int& v : row) v += 1;
    goal.rows[size / 2][size / 2] = 0;
    return goal;
}

namespace {

// One round of the shuffle: `size` random row and column turns.
void shuffleRound(Matrix& board, Random& random) {
    const int n = static_cast<int>(board.size());
    for (int i = 0; i < n; ++i) {
        const int row = random.next() % n;
        const int col = random.next() % n;
        board.rotateRow(random.next() % n + 1, row);
        board.rotateColumn(random.next() % n + 1, col);
    }
}

std::set<Cell> drawHiddenCells(std::uint32_t size, Random& random) {
    std::set<Cell> hidden;
    const int n = static_cast<int>(size);
    const Cell centre{n / 2, n / 2};
    for (std::uint32_t i = 0; i < hiddenPlaceCount(size); ++i) {
        Cell pos;
        do {
            pos.first = random.next() % n;
            pos.second = random.next() % n;
        } while (pos == centre || hidden.count(pos));
        hidden.insert(pos);
    }
    return hidden;
}

// ZEN plays the goal's shape with its values swapped between lines, turned as a whole.
void relabelForZen(GameStart& game, const ColourGroups& groups, Random& random) {
    const int n = static_cast<int>(game.goal.size());
    const int lines = n + 1;
    Matrix board;
    std::vector<int> order;
    do {
        board = game.goal;
        order.clear();
        for (int g = 1; g <= lines; ++g) order.push_back(g);
        // A draw over 32768 is a fraction below 1: j picks one of the first lines - 2 places.
        for (int i = 0; i < 10 * n; ++i) {
            const int j = static_cast<int>(random.next() * (1.0 / 32768.0) * (lines - 2));
            const int picked = order[j];
            order.erase(order.begin() + j);
            order.push_back(picked);
        }
        for (int g = 0; g < lines; ++g)
            for (const Cell& cell : groups[g]) board.rows[cell.first][cell.second] = order[g];
    } while (board == game.goal);

    const int a = random.next() % n;
    const int c = random.next() % n;
    board.rotateAllColumns(a - 1);
    board.rotateAllRows(c - 1);
    game.start = board;
    game.relabelling = order;
}

} // namespace

GameStart newGame(const GameDesc& desc) {
    GameStart game;
    game.goal = goalBoard(desc.size);
    const ColourGroups groups = colourGroupsOf(game.goal);
    Random random;
    random.seed(desc.seed);
    // The shuffle goes on from where it is until the start is not already solved (whether it
    // is solved does not depend on colours).
    game.start = game.goal;
    do {
        shuffleRound(game.start, random);
    } while (evaluateBoard(game.start, game.goal, groups, {}, desc.type).solved);
    if (desc.type == HIDDEN) game.hidden = drawHiddenCells(desc.size, random);
    if (desc.type == ZEN) relabelForZen(game, groups, random);
    return game;
}

} // namespace morvik
