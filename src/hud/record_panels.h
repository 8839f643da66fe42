#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records.h"
#include "core/tournament.h"
#include "hud/history_chart.h"
#include "layout/layout.h"

namespace morvik {

class MasterWindow;

// What the statistics panel and the win card draw of the records, a tournament's levels and the
// recent games, each into rectangles of the master's canvas (layout pixels, top-left origin).

// The three records' rows (best time, fewest moves, best score): the value right-aligned in its
// well, the day in the other. The rows of the records `fell` names are lit in the card's gold.
struct RecordRects {
    std::array<LayoutRect, 3> values, dates;
};
void drawRecords(MasterWindow& master, const RecordRects& rects, const Records& records,
                 const RecordsBroken& fell = {});

// The win card's news line: on a gold band when a record fell, a pale one for a first win,
// nothing otherwise.
void drawRecordNews(MasterWindow& master, const LayoutRect& rect, const RecordsBroken& broken);

// A tournament's levels on its last card, a row each: its game, time, moves and score.
struct LevelRects {
    LayoutRect game, time, moves, score;
};
void drawLevels(MasterWindow& master, const std::array<LevelRects, kMaxTournamentLevels>& rows,
                const std::vector<LevelResult>& levels);

// The chart of the recent games' time (gold) and moves (blue), with a key naming the largest
// of each; `emptyText` in its middle when there are no games to draw.
void drawHistoryChart(MasterWindow& master, const LayoutRect& rect, const HistoryChart& chart,
                      const std::string& emptyText);

} // namespace morvik
