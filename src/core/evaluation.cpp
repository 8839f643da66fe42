#include "core/evaluation.h"

#include <algorithm>
#include <cmath>

namespace morvik {

// Value v is at index v - 1. A value absent from the goal keeps an empty group, so the positions
// stay aligned; 0, the free cell, gets none.
ColourGroups colourGroupsOf(const Matrix& goal) {
    ColourGroups groups;
    const int n = static_cast<int>(goal.size());
    for (int v = 1; v <= n + 1; ++v) {
        std::vector<Cell> cells;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (goal.rows[r][c] == v) cells.emplace_back(r, c);
        groups.push_back(std::move(cells));
    }
    return groups;
}

// The index wraps round a short table: value 7 in a table of five takes entry 2. An empty table
// gives opaque black.
Colour colourIn(const std::vector<Colour>& table, int value) {
    if (table.empty()) return Colour{};
    return table[static_cast<unsigned>(value) % table.size()];
}

namespace {

// Needs groupColours filled in first, since it lists the values from 1 to n + 1 that have no entry
// there.
void listUnmatched(Evaluation& e, int n) {
    for (int v = 1; v <= n + 1; ++v)
        if (!e.groupColours.count(v)) e.unmatchedValues.push_back(v);
}

Evaluation evaluateShapes(const Matrix& current, const Matrix& goal, const ColourGroups& groups,
                          const std::vector<Colour>& colours) {
    Evaluation e;
    const int n = static_cast<int>(current.size());
    int zr = 0, zc = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (current.rows[r][c] == 0) {
                zr = r;
                zc = c;
            }
    // Goal positions are read relative to the free cell. With n = 5 and the free cell at (1, 4),
    // dr is -1 and dc is 2. Adding n in shifted keeps the indexes from going negative, but they
    // can exceed n - 1, so cell has to accept that.
    const int dr = zr - n / 2, dc = zc - n / 2;
    auto shifted = [&](const Cell& pos) { return current.cell(pos.first + dr + n, pos.second + dc + n); };

    long equalPairs = 0, allPairs = 0;
    for (const auto& line : groups)
        for (std::size_t i = 0; i < line.size(); ++i)
            for (std::size_t j = i + 1; j < line.size(); ++j) {
                ++allPairs;
                if (shifted(line[i]) == shifted(line[j])) ++equalPairs;
            }
    // Counts equal pairs within each goal line, so partly built lines already add progress: four
    // cells holding 2, 2, 2, 5 give 3 equal pairs of 6.
    e.completion = allPairs ? double(equalPairs) / double(allPairs) : 0.0;

    int complete = 0;
    e.groupComplete.assign(groups.size(), false);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& line = groups[g];
        // An empty group never counts as complete, so it also keeps solved false.
        bool same = !line.empty();
        for (std::size_t i = 1; same && i < line.size(); ++i) same = shifted(line[i]) == shifted(line[0]);
        e.groupComplete[g] = same;
        if (same) {
            ++complete;
            // The key is the value now standing on the line, but the colour is that of the goal's
            // line there; the two may differ.
            e.groupColours[shifted(line[0])] = colourIn(colours, goal.cell(line[0].first, line[0].second));
        }
    }
    listUnmatched(e, n);
    e.points = static_cast<std::uint32_t>(n * complete);
    e.solved = complete == static_cast<int>(groups.size());
    return e;
}

// Looks at the first cell of each group in the centred copy and compares it with the goal's own
// value. A match earns one point, not n as in evaluateShapes.
Evaluation evaluateColours(const Matrix& current, const Matrix& goal, const ColourGroups& groups,
                           const std::vector<Colour>& colours) {
    Evaluation e;
    const Matrix centred = current.centredCopy();
    const int n = static_cast<int>(current.size());
    int count = 0;
    e.groupComplete.assign(groups.size(), false);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty()) continue;
        const Cell first = groups[g].front();
        const int wanted = goal.cell(first.first, first.second);
        if (wanted == centred.cell(first.first, first.second)) {
            e.groupComplete[g] = true;
            ++count;
            e.groupColours[wanted] = colourIn(colours, wanted);
        }
    }
    // A ZEN line is done when its own colour stands on it: the TO DO column lists the others.
    listUnmatched(e, n);
    e.points = static_cast<std::uint32_t>(count);
    e.completion = double(count) / double(n + 1);
    e.solved = count == n + 1;
    return e;
}

} // namespace

Evaluation evaluateBoard(const Matrix& current, const Matrix& goal, const ColourGroups& groups,
                         const std::vector<Colour>& colours, std::int32_t gameType) {
    if (gameType == ZEN) return evaluateColours(current, goal, groups, colours);
    return evaluateShapes(current, goal, groups, colours);
}

ScoreTables standardScoreTables() {
    ScoreTables t;
    t.movesPar = {{3, 2.4}, {5, 30}, {7, 84}, {11, 330}, {13, 546}};
    t.timePar = {{3, 2.4}, {5, 90}, {7, 168}, {11, 825}, {13, 1638}};
    t.typeMultiplier = {{BASIC, 10}, {FIXED, 15.1}, {HIDDEN, 12}, {ZEN, 10}};
    return t;
}

std::uint32_t pointsPerLine(std::uint32_t boardSize, std::int32_t gameType) {
    return gameType == ZEN ? 1 : std::max<std::uint32_t>(boardSize, 1);
}

std::int32_t basicPointsOf(const std::map<std::int32_t, double>& typeMultiplier, std::uint32_t boardSize,
                           std::int32_t gameType, std::uint32_t points) {
    const auto it = typeMultiplier.find(gameType);
    const double k = it == typeMultiplier.end() ? 0.0 : it->second;
    const std::uint32_t perLine = pointsPerLine(boardSize, gameType);
    const double lineWorth = std::trunc(perLine * k);
    return static_cast<std::int32_t>(std::trunc(double(points / perLine) * lineWorth + double(points % perLine) * k));
}

WinScore scoreWin(const ScoreTables& tables, std::uint32_t boardSize, std::int32_t gameType, std::uint32_t points,
                  std::uint32_t moves, std::uint32_t seconds) {
    auto lookup = [](const auto& table, auto key) {
        const auto it = table.find(key);
        return it == table.end() ? 0.0 : it->second;
    };
    const double T = std::trunc(lookup(tables.movesPar, boardSize) / std::max<std::uint32_t>(moves, 1) * 0.5 * points);
    const double M = std::trunc(lookup(tables.timePar, boardSize) / (seconds > 0 ? seconds : 1) * 0.5 * points);
    const double k = lookup(tables.typeMultiplier, gameType);
    WinScore s;
    s.basicPoints = basicPointsOf(tables.typeMultiplier, boardSize, gameType, points);
    s.timeBonus = static_cast<std::int32_t>(std::trunc(M * k));
    s.movesBonus = static_cast<std::int32_t>(std::trunc(T * k));
    // The card adds up its rows: the score kept in the statistics is the one the player saw.
    s.total = static_cast<std::uint32_t>(std::int64_t(s.basicPoints) + s.timeBonus + s.movesBonus);
    return s;
}

} // namespace morvik
