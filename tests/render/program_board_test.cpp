// The real morvik program: a row dragged by one cell with the pointer of the X server moves the
// pieces of that row on screen by one cell and is saved as one move.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include <wx/image.h>
#include <wx/init.h>

#include "app/wx_settings_store.h"
#include "board_moves.h"
#include "core/game_state.h"
#include "process_runner.h"
#include "support/fake_clock.h"

namespace morvik {
namespace {

using namespace test;

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void xdo(const std::string& args) { commandOutput("xdotool " + args + " 2>/dev/null"); }

// The board's rectangle in the main window: "frame:" of the size-3 layout (top left height width).
std::array<int, 4> boardFrame() {
    std::ifstream layout(MORVIK_TEST_DATA_FOLDER "/MV3/prozori-shaped.dat");
    std::string line;
    while (std::getline(layout, line)) {
        std::istringstream in(line);
        std::string key;
        std::array<int, 4> r{};
        if (in >> key && key == "frame:" && in >> r[0] >> r[1] >> r[2] >> r[3]) return r;
    }
    return {};
}

std::array<int, 2> windowOrigin(const std::string& window) {
    std::istringstream in(commandOutput("xdotool getwindowgeometry --shell " + window));
    std::array<int, 2> xy{};
    std::string entry;
    while (in >> entry) {
        if (entry.rfind("X=", 0) == 0) xy[0] = std::stoi(entry.substr(2));
        if (entry.rfind("Y=", 0) == 0) xy[1] = std::stoi(entry.substr(2));
    }
    return xy;
}

wxImage screenshot(const TempDir& folder, const std::string& name) {
    const std::string file = (folder / (name + ".png")).string();
    commandOutput("import -window root " + file);
    wxImage image;
    image.LoadFile(file, wxBITMAP_TYPE_PNG);
    return image;
}

// Mean absolute channel difference between two equal squares of two pictures.
double squareDifference(const wxImage& a, int ax, int ay, const wxImage& b, int bx, int by, int side) {
    double sum = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            sum += std::abs(a.GetRed(ax + x, ay + y) - b.GetRed(bx + x, by + y));
            sum += std::abs(a.GetGreen(ax + x, ay + y) - b.GetGreen(bx + x, by + y));
            sum += std::abs(a.GetBlue(ax + x, ay + y) - b.GetBlue(bx + x, by + y));
        }
    return sum / (3.0 * side * side);
}

// The moves of the saved game in the configuration file; -1 while there is none.
long savedMoves(const std::string& config) {
    WxSettingsStore store(config);
    std::string saved;
    if (!store.readString("TESTER/OldGameData", saved)) return -1;
    std::istringstream in(saved);
    std::string token;
    for (int k = 0; k < 1 + 3 * (1 + 9); ++k) in >> token;  // the size and three boards
    long seconds = 0, moves = -1;
    in >> seconds >> moves;
    return moves;
}

TEST(ProgramBoard, ARowDraggedOneCellMovesItsPiecesAndCountsOneMove) {
    static wxInitializer toolkit;
    wxImage::AddHandler(new wxPNGHandler);
    // The program draws its board from the test seed: the same board is made here, and the drag
    // starts on a cell that slides its row (not the free cell, not a colour on its line).
    std::optional<CellDrag> drag;
    bool dragWins = false;
    {
        TestClock seeded;
        GameState known{seeded};
        known.newGame(3);
        drag = lineDragOn(known, true);
        ASSERT_TRUE(drag);
        known.currentBoard.rotateRow(drag->to.second - drag->from.second, drag->from.first);
        dragWins = known.evaluate(true);
    }
    ASSERT_FALSE(dragWins) << "the seed's board is one slide from its goal: choose another seed";
    const int row = drag->from.first, shift = drag->to.second - drag->from.second;
    TempDir home, temp, logs;
    const std::string config = (home / "config/MorvikAppDemo.conf").string();
    // The pieces are compared before and after the drag without the goal's lines over them:
    // those stay where the goal is while the row moves.
    writeText(config, "GoalLinesOn=0\n");
    Process game({MORVIK_TEST_PROGRAM},
                 {{"HOME", home.str()},
                  {"XDG_CONFIG_HOME", (home / "config").string()},
                  {"TMPDIR", temp.str()},
                  {"MORVIK_ABORT_ON_ASSERT", "1"},
                  {"ALSOFT_DRIVERS", "null"},
                  {"MORVIK_SEED", std::to_string(kTestSeed)},
                  {"GDK_BACKEND", "x11"}},
                 logs.path(), "game");

    // The start screen: skip the intro, type a name, start a new (size 3) game.
    std::string screen;
    for (int i = 0; i < 300 && screen.empty(); ++i, sleepMs(100)) screen = visibleWindow(game.pid);
    ASSERT_FALSE(screen.empty()) << game.errors();
    sleepMs(500);
    xdo("windowfocus --sync " + screen);
    xdo("mousemove --window " + screen + " 30 30");
    xdo("key space");
    xdo("type --delay 60 tester");
    sleepMs(300);
    xdo("mousemove --window " + screen + " 215 516");
    sleepMs(200);
    xdo("click 1");
    std::string main;
    for (int i = 0; i < 300 && main.empty(); ++i, sleepMs(100)) main = mainWindowOf(game.pid);
    ASSERT_FALSE(main.empty()) << game.errors();

    const auto [top, left, height, width] = boardFrame();
    ASSERT_GT(width, 0);
    const auto [wx, wy] = windowOrigin(main);
    const int cell = width / 3;
    (void)height;
    auto cellCentre = [&](int row, int col) {
        return std::to_string(wx + left + col * cell + cell / 2) + " " + std::to_string(wy + top + row * cell + cell / 2);
    };
    // The middle of each piece of row 0 after the drag shows what was one cell to its left. The
    // canvas draws the board inset by 5 pixels within its (bordered) client area.
    const double drawn = (width - 2 * 2 - 10) / 3.0;
    // The square compared takes in the piece's body around its symbol: the middles of two
    // symbols alone can be the same dark fill.
    const int inner = static_cast<int>(drawn * 0.6);
    auto corner = [&](int row, int col) {
        return std::array<int, 2>{wx + left + 2 + 5 + static_cast<int>((col + 0.5) * drawn) - inner / 2,
                                  wy + top + 2 + 5 + static_cast<int>((row + 0.5) * drawn) - inner / 2};
    };
    // A screenshot once the board has come to rest: two in a row alike over the whole board.
    const int boardSide = static_cast<int>(3 * drawn);
    auto stillScreenshot = [&](const std::string& name) {
        wxImage last = screenshot(logs, name);
        for (int i = 0; i < 100; ++i) {
            sleepMs(200);
            wxImage next = screenshot(logs, name);
            if (last.IsOk() && next.IsOk() &&
                squareDifference(last, wx + left + 7, wy + top + 7, next, wx + left + 7, wy + top + 7, boardSide) < 0.05)
                return next;
            last = next;
        }
        ADD_FAILURE() << "the board never came to rest";
        return last;
    };

    xdo("mousemove 0 0");
    const wxImage before = stillScreenshot("before");

    // The row from the chosen cell to its neighbour, paced like a hand.
    xdo("mousemove " + cellCentre(row, drag->from.second));
    sleepMs(200);
    xdo("mousedown 1");
    for (int k = 1; k <= 8; ++k) {
        xdo("mousemove " + std::to_string(wx + left + drag->from.second * cell + cell / 2 + shift * cell * k / 8) + " " +
            std::to_string(wy + top + row * cell + cell / 2));
        sleepMs(40);
    }
    xdo("mouseup 1");
    xdo("mousemove 0 0");
    // The board changes once the program has handled the drag, then comes to rest.
    bool changed = false;
    for (int i = 0; i < 100 && !changed; ++i, sleepMs(100)) {
        const wxImage now = screenshot(logs, "after");
        changed = now.IsOk() && squareDifference(now, wx + left + 7, wy + top + 7, before, wx + left + 7, wy + top + 7,
                                                 boardSide) > 1.0;
    }
    EXPECT_TRUE(changed) << "the drag shows on the board";
    // A pointer that left while the drag still held the mouse may leave its last cell marked as
    // hovered: once the drag is handled, it passes over the board and out again.
    xdo("mousemove " + cellCentre(row, drag->to.second));
    sleepMs(200);
    xdo("mousemove 0 0");
    const wxImage after = stillScreenshot("after");
    ASSERT_TRUE(before.IsOk() && after.IsOk());

    auto pieceDifference = [&](int row, int colAfter, int colBefore) {
        const auto a = corner(row, colAfter), b = corner(row, colBefore);
        return squareDifference(after, a[0], a[1], before, b[0], b[1], inner);
    };
    auto rowShifted = [&](int row) {
        for (int c = 0; c < 3; ++c) {
            const double d = pieceDifference(row, c, (c - shift + 3) % 3);
            if (d > 4) {
                ADD_FAILURE() << "row " << row << " column " << c << " differs by " << d << " (window at " << wx << ","
                              << wy << ")";
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(rowShifted(row));
    // Something changed at all: a row holds at least two different pieces, so one of its cells
    // shows another piece now.
    double largest = 0;
    for (int c = 0; c < 3; ++c) largest = std::max(largest, pieceDifference(row, c, c));
    EXPECT_GT(largest, 4);

    ASSERT_TRUE(leaveGame(game)) << game.errors();
    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_EQ(savedMoves(config), 1) << "the drag is saved as one move";
}

} // namespace
} // namespace morvik
