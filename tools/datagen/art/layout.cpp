#include "art/layout.h"
#include "core/settings_table.h"

#include "art/colours.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace art {

// Linear search where the first match wins, so a later entry with the same key would be written
// but not found here. The reference points into the vector and can go stale when add makes it
// grow.
const Rect& LayoutFile::operator[](const std::string& key) const {
    for (const auto& e : entries)
        if (e.key == key) return e.rect;
    throw std::logic_error("layout has no key " + key);
}

// The note comes before the parent here but after it in LayoutEntry, hence the swapped order. The
// parent key is not checked until write looks it up.
void LayoutFile::add(std::string key, Rect rect, std::string note, std::string parent) {
    entries.push_back({std::move(key), rect, std::move(parent), std::move(note)});
}

// Rect holds x, y, w, h but a line gives top, left, height, width. The stat_reset: entry, stored
// at 840, 634 with size 348 by 52, loses its panel's corner 812, 290 and comes out as 344 28 52
// 348.
void LayoutFile::write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "# " << title << "\n";
    out << "# key: top left height width   (pixels; indented keys count from their panel)\n";
    for (const auto& e : entries) {
        Rect r = e.rect;
        if (!e.parent.empty()) {
            const Rect& p = (*this)[e.parent];
            r = r.offset(-p.x, -p.y);
        }
        std::string line = (e.parent.empty() ? "" : "  ") + e.key;
        line.resize(std::max<size_t>(line.size() + 1, 22), ' ');
        out << line << r.y << ' ' << r.x << ' ' << r.h << ' ' << r.w;
        if (!e.note.empty()) out << "   # " << e.note;
        out << "\n";
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

PanelLayout panelLayout() {
    PanelLayout p;
    p.panel = {812, 290, 404, 436};
    p.menu = {812, 290, 404, 220};
    // Statistics lines, relative to the panel: the counts two to a row, so that the records
    // and the chart of the recent games fit under them.
    p.statGameName = {28, 68, 348, 24};
    p.statWins = {112, 102, 84, 24};
    p.statLosses = {292, 102, 84, 24};
    p.statBest = {112, 132, 84, 24};
    p.statAverage = {292, 132, 84, 24};
    // The code of the game in play, when the panel shows its size and type: nine symbols and
    // two hyphens need a wider well than the figures.
    p.statCode = {156, 162, 220, 24};
    for (int i = 0; i < 3; ++i) {
        p.statRecordValue[i] = {148, 204 + 26 * i, 92, 22};
        p.statRecordDate[i] = {264, 204 + 26 * i, 112, 22};
    }
    p.statChart = {28, 304, 348, 84};
    p.statReset = {28, 396, 348, 30};
    // Bonus lines, relative to the win card, which takes the panel's whole height: the
    // figures at its head, then what the game set (records, or a tournament's levels).
    p.bonusBasic = {226, 56, 150, 26};
    p.bonusMoves = {226, 90, 150, 26};
    p.bonusTime = {226, 124, 150, 26};
    p.bonusTotal = {226, 162, 150, 30};
    p.bonusNews = {24, 208, 356, 28};
    for (int i = 0; i < 3; ++i) {
        p.bonusRecordValue[i] = {164, 266 + 32 * i, 90, 24};
        p.bonusRecordDate[i] = {278, 266 + 32 * i, 98, 24};
    }
    for (int i = 0; i < 4; ++i) {
        const int y = 266 + 30 * i;
        p.bonusLevelGame[i] = {26, y, 128, 24};
        p.bonusLevelTime[i] = {162, y, 88, 24};
        p.bonusLevelMoves[i] = {258, y, 50, 24};
        p.bonusLevelScore[i] = {316, y, 60, 24};
    }
    // The hint window below the menu.
    p.hintWin = {812, 526, 404, 200};
    p.hintMatrix = {834, 562, 148, 148};
    p.hintMonitor = {1004, 640, 196, 22};
    return p;
}

MatrixMenuLayout matrixMenuLayout() {
    MatrixMenuLayout m;
    // All of it inside the game card: passing over the menu opens it, so it may reach over
    // no other panel.
    m.whole = {0, 0, 404, 150};
    m.title = {0, 0, 404, 26};
    m.playCode = {134, 2, 130, 23};
    m.today = {270, 2, 126, 23};
    for (int i = 0; i < 5; ++i) m.tiles[i] = {8 + i * 79, 26, 72, 86};
    for (int i = 0; i < 5; ++i) m.sizes[i] = {8 + i * 79, 114, 72, 32};
    return m;
}

MainLayout mainLayout(int n) {
    MainLayout m;
    m.boardSize = n;
    const PanelLayout p = panelLayout();
    const Rect board{108, 76, 600, 600};
    m.cellSide = std::min(64, board.h / (n + 1));
    const int semH = m.cellSide * (n + 1), semY = board.y + (board.h - semH) / 2;

    m.titleArea = {108, 14, 420, 50};
    m.undoIcon = {548, 14, 48, 48};
    m.redoIcon = {604, 14, 48, 48};
    m.hintIcon = {660, 14, 48, 48};
    m.scoreCard = {812, 14, 404, 96};
    m.gameCard = {812, 124, 404, 150};
    m.menuCard = p.menu;
    m.hintCard = p.hintWin;

    LayoutFile& f = m.file;
    f.title = "Main window of the " + std::to_string(n) + " x " + std::to_string(n) + " board";
    f.add("background:", {0, 0, kMainWidth, kMainHeight}, "window size; centred on the screen");
    f.add("frame:", board, "board");
    f.add("start:", {28, semY, 64, semH}, "groups still to do");
    f.add("end:", {724, semY, 64, semH}, "groups done");
    f.add("bar:", {108, 692, 600, 20}, "progress");
    f.add("time:", {1076, 50, 128, 32}, "");
    f.add("moves:", {830, 50, 92, 32}, "");
    f.add("points:", {946, 50, 104, 32}, "");
    f.add("setup:", p.panel, "setup panel");
    for (std::size_t row = 0; row < morvik::settingTable().size(); ++row)
        f.add(morvik::settingTable()[row].layoutKey, p.setupBox(row).offset(p.panel.x, p.panel.y), "", "setup:");
    f.add("stat:", p.panel, "statistics panel; the help pages use it too");
    f.add("stat_reset:", p.statReset.offset(p.panel.x, p.panel.y), "", "stat:");
    f.add("stat_game_name:", p.statGameName.offset(p.panel.x, p.panel.y), "", "stat:");
    f.add("stat_average_win:", p.statAverage.offset(p.panel.x, p.panel.y), "", "stat:");
    f.add("stat_best_win:", p.statBest.offset(p.panel.x, p.panel.y), "", "stat:");
    f.add("stat_win_no:", p.statWins.offset(p.panel.x, p.panel.y), "", "stat:");
    f.add("stat_loss_no:", p.statLosses.offset(p.panel.x, p.panel.y), "", "stat:");
    static const char* const kRecordKeys[3] = {"time", "moves", "score"};
    for (int i = 0; i < 3; ++i) {
        f.add(std::string("stat_record_") + kRecordKeys[i] + ":", p.statRecordValue[i].offset(p.panel.x, p.panel.y), "",
              "stat:");
        f.add(std::string("stat_record_") + kRecordKeys[i] + "_date:", p.statRecordDate[i].offset(p.panel.x, p.panel.y),
              "", "stat:");
    }
    f.add("stat_game_code:", p.statCode.offset(p.panel.x, p.panel.y), "", "stat:");
    f.add("stat_chart:", p.statChart.offset(p.panel.x, p.panel.y), "time and moves of the recent games", "stat:");
    f.add("bonus:", p.panel, "over the menu and the hint window, which it replaces");
    const auto bonusLine = [&](std::string key, const Rect& r) {
        f.add(std::move(key), r.offset(p.panel.x, p.panel.y), "", "bonus:");
    };
    bonusLine("bonus_basic:", p.bonusBasic);
    bonusLine("bonus_time:", p.bonusTime);
    bonusLine("bonus_moves:", p.bonusMoves);
    bonusLine("bonus_total:", p.bonusTotal);
    bonusLine("bonus_news:", p.bonusNews);
    for (int i = 0; i < 3; ++i) {
        bonusLine(std::string("bonus_record_") + kRecordKeys[i] + ":", p.bonusRecordValue[i]);
        bonusLine(std::string("bonus_record_") + kRecordKeys[i] + "_date:", p.bonusRecordDate[i]);
    }
    for (int i = 0; i < 4; ++i) {
        const std::string level = "bonus_level" + std::to_string(i + 1);
        bonusLine(level + "_game:", p.bonusLevelGame[i]);
        bonusLine(level + "_time:", p.bonusLevelTime[i]);
        bonusLine(level + "_moves:", p.bonusLevelMoves[i]);
        bonusLine(level + "_score:", p.bonusLevelScore[i]);
    }
    f.add("hint_win:", p.hintWin, "");
    // The hint window places these two inside its own viewport, so they count from its corner.
    f.add("hint_win_matrix:", p.hintMatrix, "", "hint_win:");
    f.add("hint_win_monitor:", p.hintMonitor, "", "hint_win:");
    f.add("menu:", p.menu, "four strips: setup, statistics, help, exit");
    f.add("undo:", m.undoIcon, "");
    f.add("redo:", m.redoIcon, "");
    f.add("hint:", m.hintIcon, "");
    f.add("game_badge:", {830, 152, 96, 96}, "");
    f.add("game_code:", {948, 160, 216, 26}, "the code of the game in play");
    const MatrixMenuLayout mm = matrixMenuLayout();
    const int gx = m.gameCard.x, gy = m.gameCard.y;
    f.add("matrix_menu:", mm.whole.offset(gx, gy), "opens while the pointer is over it");
    f.add("mv3:", mm.tiles[kChoiceTournament].offset(gx, gy), "tournament");
    f.add("mv_3_b:", mm.tiles[kChoiceBasic].offset(gx, gy), "basic");
    f.add("mv_3_z:", mm.tiles[kChoiceZen].offset(gx, gy), "zen");
    f.add("mv_3_h:", mm.tiles[kChoiceHidden].offset(gx, gy), "hidden");
    f.add("mv_3_y:", mm.tiles[kChoiceFixed].offset(gx, gy), "fixed");
    for (int i = 0; i < 5; ++i) {
        const std::string size = std::to_string(kBoardSizes[std::size_t(i)]);
        f.add("size_" + size + ":", mm.sizes[i].offset(gx, gy), "new game " + size + " x " + size);
    }
    f.add("play_code:", mm.playCode.offset(gx, gy), "a game code typed");
    f.add("today_board:", mm.today.offset(gx, gy), "today's board of the size played");
    return m;
}

LayoutFile startLayout() {
    LayoutFile f;
    f.title = "Start screen";
    f.add("size:", {0, 0, kScreenSide, kScreenSide}, "");
    f.add("torus:", {195, 96, 250, 250}, "logo");
    f.add("name:", {230, 412, 180, 36}, "player name");
    f.add("new_game:", {120, 486, 190, 60}, "");
    f.add("last_game:", {330, 486, 190, 60}, "");
    // Below the name: why a code typed did not start (drawn only then).
    f.add("message:", {120, 458, 400, 18}, "start screen message");
    // A game code typed (Tab or a click moves the typing between the name and the code).
    f.add("code:", {232, 556, 176, 24}, "game code");
    // Today's board, one place per size: a click plays that size's board of the day.
    f.add("today_3:", {262, 592, 40, 26}, "today 3");
    f.add("today_5:", {308, 592, 40, 26}, "today 5");
    f.add("today_7:", {354, 592, 40, 26}, "today 7");
    f.add("today_11:", {400, 592, 40, 26}, "today 11");
    f.add("today_13:", {446, 592, 40, 26}, "today 13");
    return f;
}

LayoutFile endLayout() {
    LayoutFile f;
    f.title = "Exit screen";
    f.add("size:", {0, 0, kScreenSide, kScreenSide}, "");
    f.add("torus:", {195, 96, 250, 250}, "logo");
    f.add("www:", {120, 382, 190, 56}, "web page");
    f.add("friend:", {330, 382, 190, 56}, "tell a friend");
    f.add("credits:", {160, 470, 320, 128}, "scrolling credits");
    return f;
}

} // namespace art
