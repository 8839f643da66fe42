#pragma once

// The one description of every window's rectangles. The backgrounds are painted from it and
// the layout files are written from it, so a panel and the picture under it always agree.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    Rect inflated(int dx, int dy) const { return {x - dx, y - dy, w + 2 * dx, h + 2 * dy}; }
    Rect offset(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
};

struct LayoutEntry {
    std::string key;    // as written in the file, colon included
    Rect rect;          // absolute, in the window's own pixels
    std::string parent; // key whose x, y the file's numbers are relative to, or empty
    std::string note;   // comment written after the numbers
};

struct LayoutFile {
    std::string title;
    std::vector<LayoutEntry> entries;
    const Rect& operator[](const std::string& key) const;
    void add(std::string key, Rect rect, std::string note, std::string parent = {});
    // Writes "key: top left height width # note" lines, relative keys relative to their parent.
    void write(const std::filesystem::path& file) const;
};

// The main window of one board size.
struct MainLayout {
    int boardSize = 3;
    LayoutFile file;
    // Places drawn on the background that are not keys of the file.
    Rect titleArea, scoreCard, gameCard, menuCard, hintCard, undoIcon, redoIcon, hintIcon;
    int cellSide = 0; // semaphore square side
};
MainLayout mainLayout(int boardSize);

// The start screen ("prozori-start.dat") and the exit screen ("prozori-end.dat").
LayoutFile startLayout();
LayoutFile endLayout();

// The matrix menu's own rectangles relative to its top-left corner: a title band, five tiles
// of one shape, BASIC, FIXED, HIDDEN, ZEN and the tournament, so one hover and one selection
// frame fit every choice, and below them a row of the five board sizes, smallest first. The
// title band holds two more choices: a game code typed, and today's board of the size played.
struct MatrixMenuLayout {
    Rect whole, title, tiles[5], sizes[5], playCode, today;
};
enum MatrixChoice { kChoiceBasic, kChoiceFixed, kChoiceHidden, kChoiceZen, kChoiceTournament };
MatrixMenuLayout matrixMenuLayout();

// Sub-rectangles of the common panels, relative to their panel.
struct PanelLayout {
    Rect panel;                                   // the statistics / help / setup area, and the win card
    Rect menu;                                    // menu strips
    Rect statGameName, statAverage, statBest, statWins, statLosses, statCode, statReset;
    // The records of the size and type on show (best time, fewest moves, best score): the
    // value and the day each was set; and the chart of the recent games' time and moves.
    Rect statRecordValue[3], statRecordDate[3], statChart;
    Rect bonusBasic, bonusMoves, bonusTime, bonusTotal;
    // The win card below its figures: the line announcing a new record, the records of the
    // size and type won (value and day), and on a tournament's last card its levels instead
    // (each level's game, time, moves and score).
    Rect bonusNews, bonusRecordValue[3], bonusRecordDate[3];
    Rect bonusLevelGame[4], bonusLevelTime[4], bonusLevelMoves[4], bonusLevelScore[4];
    // The check box of the setup panel's row-th switch (the game's settings table gives the
    // rows their order), relative to the panel.
    static Rect setupBox(std::size_t row) { return {32, 80 + 50 * static_cast<int>(row), 40, 40}; }
    // A setup switch's whole row (its box and its label), relative to the panel: the row is
    // what a click switches, and what the pointer lights.
    Rect setupRow(const Rect& box) const { return {box.x - 8, box.y - 4, panel.w - 2 * (box.x - 8), box.h + 8}; }
    Rect hintWin, hintMatrix, hintMonitor;        // absolute in the window, like the file's keys
};
PanelLayout panelLayout();

constexpr int kMainWidth = 1240;
constexpr int kMainHeight = 740;
constexpr int kScreenSide = 640;

} // namespace art
