// The solvers' plans: exact plans on small positions, and the guarantees every plan must keep,
// checked on positions met while whole games are played by following the hints.
#include <fstream>
#include <map>
#include <iterator>
#include <sstream>
#include <typeinfo>

#include "play/hint/ostale_staze.h"
#include "play/hint/prva_staza.h"
#include "play/hint/zadnja_staza.h"
#include "play/hint/zen_hints.h"
#include "play_fixture.h"
#include "tools/solve/autoplay.h"
#include "tools/solve/hint_player.h"
#include "tools/solve/plan_command.h"

namespace morvik::testing {
namespace {

using hint::HintMove;

std::string planText(const hint::Plan& plan) {
    std::ostringstream out;
    for (const HintMove& m : plan) out << m.kind << ' ' << m.fromRow << ' ' << m.fromCol << ' ' << m.toRow << ' ' << m.toCol << '\n';
    return out.str();
}

class SolverTest : public PlayTest {};

TEST_F(SolverTest, FirstTrackSkipsTheSlideALeftoverNoLongerNeeds) {
    // Two cells of the centre column's colour stand in column 3; the first one's column slide
    // carries the second into its place's row, so the second needs only its row slide.
    start(5, BASIC);
    setBoard(Matrix(goalBoard(5)).rotateRow(1, 0).rotateRow(1, 1).rotateColumn(2, 3));
    hints.request();
    hint::Hint& h = hints.current();
    ASSERT_EQ(typeid(h), typeid(hint::PrvaStaza));
    EXPECT_EQ(planText(h.planned), "1 2 3 0 3\n1 0 3 0 2\n1 1 3 1 2\n");
    EXPECT_EQ(h.colour, 0);
    const std::size_t length = h.planned.size();
    for (std::size_t i = 0; i < length; ++i) {
        perform(hints.peekNext());
        EXPECT_EQ(h.planLength, 3) << "the plan bar keeps the followed steps";
        EXPECT_EQ(h.advanced, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(host.count(SoundId::HintAborted), 0);
    EXPECT_TRUE(game.groupComplete[0]);
}

TEST_F(SolverTest, FirstTrackTiesGoToTheSmallerColour) {
    start(5, BASIC);
    // Centre column (column 2, rows 0, 1, 3, 4): two cells of value 3 and two of value 2.
    Matrix board = goalBoard(5);
    std::swap(board.cell(0, 2), board.cell(1, 1));  // value 2 into the column
    std::swap(board.cell(1, 2), board.cell(0, 0));  // value 2
    std::swap(board.cell(3, 2), board.cell(1, 0));  // value 3
    std::swap(board.cell(4, 2), board.cell(4, 1));  // value 3
    setBoard(board);
    hints.request();
    EXPECT_EQ(hints.current().colour, 1);
}

TEST_F(SolverTest, ARecipeSlideOfAColourLyingOnOneLineIsTheSlideTheArrowShows) {
    // Halfway through this commutator the pressed cell's colour happens to fill one line
    // through the free cell. A plain press there carries the whole line; the press on the cell
    // the hint names must give the row slide the hint shows.
    std::ifstream file(MORVIK_PLAY_GAMES "/recipe_presses_colour_on_line.txt");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(game.loadGameText(text));
    input.onSize(5 * kCell, 5 * kCell);
    host.sounds.clear();
    hints.request();
    hint::Hint& h = hints.current();
    ASSERT_EQ(typeid(h), typeid(hint::OstaleStaze));
    ASSERT_EQ(planText(h.planned), "1 4 3 3 3\n1 3 4 3 3\n1 2 3 3 3\n1 3 2 3 3\n");
    const Matrix original = game.currentBoard.centredCopy();
    perform(hints.peekNext());
    const Cell at = boardCell(3, 4);
    input.onMotion(centre(at.second), centre(at.first), false);
    ASSERT_EQ(input.marked.size(), 4u);

    // Without the hint the press would start a full path move.
    const Matrix before = game.currentBoard;
    {
        hint::Hint* held = hints.content();
        const hint::Plan kept = held->planned;
        held->planned.clear();
        input.onLeftDown(centre(at.second), centre(at.first));
        EXPECT_EQ(game.phase, PathMove);
        input.onLeftUp(centre(at.second), centre(at.first));
        held->planned = kept;
        game.history.clear();
    }
    for (int i = 0; i < 3; ++i) perform(hints.peekNext());
    EXPECT_EQ(host.count(SoundId::HintAborted), 0);
    const Matrix after = game.currentBoard.centredCopy();
    EXPECT_EQ(after.cell(3, 3), 3);  // the gathered colour (index 2) on its place
    int changed = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) changed += after.cell(r, c) != original.cell(r, c);
    EXPECT_EQ(changed, 3);
}

TEST_F(SolverTest, APressAnywhereOnTheArrowsLineGivesTheSlideTheArrowShows) {
    // The player found this: the hint slides row 0, and the row is taken at another cell than
    // the arrow's start, one whose colour already fills a line. It must still be the row slide.
    start(3, BASIC);
    Matrix board(3);
    board.rows = {{3, 2, 4}, {4, 1, 0}, {2, 1, 3}};
    setBoard(board);
    hints.request();
    const hint::HintMove next = hints.peekNext();
    ASSERT_TRUE(next.valid);
    ASSERT_EQ(next.kind, 1);
    ASSERT_EQ(next.fromRow, next.toRow) << "a row slide";
    const Cell from = boardCell(next.fromRow, next.fromCol);
    ASSERT_EQ(from.first, 0);
    const Cell pressed{0, (from.second + 1) % 3};
    input.onMotion(centre(pressed.second), centre(pressed.first), false);
    ASSERT_EQ(static_cast<int>(input.marked.size()), 2) << "the pressed colour fills a line";

    Matrix expected = game.currentBoard;
    expected.rotateRow(-1, 0);
    dragCells(pressed.first, pressed.second, 0, -1);
    EXPECT_EQ(game.currentBoard, expected) << "only row 0 moved";
    EXPECT_EQ(game.movesCount, 1u);
    EXPECT_EQ(host.count(SoundId::HintAborted), 0);
    EXPECT_TRUE(hints.busy()) << "the hint follows the move";
}

TEST_F(SolverTest, ZenPlansOneMoveASwapOrFiveMoves) {
    struct Case {
        std::vector<std::pair<int, int>> relabels;
        std::string kinds;  // kind of each planned move
    };
    const Case cases[] = {
        {{{1, 3}}, "1"},              // value 1 on a sloped line: one drag onto the centre column
        {{{1, 6}}, "2"},              // value 1 on the centre row: the swap
        {{{6, 4}}, "1"},              // the centre row's colour on a sloped line
        {{{2, 3}}, "11211"},          // a sloped track: there and back around the swap
    };
    for (const Case& c : cases) {
        start(5, ZEN);
        Matrix board = goalBoard(5);
        for (const auto& [a, b] : c.relabels) board = relabel(board, a, b);
        setBoard(board.rotateAllColumns(2).rotateAllRows(4));
        hints.request();
        // Followed to the end, the hints complete the game.
        for (int step = 0; step < 20 && !game.solved; ++step) {
            hint::Hint& h = hints.current();
            if (step == 0) {
                std::string kinds;
                for (const HintMove& m : h.planned) kinds += char('0' + m.kind);
                EXPECT_EQ(kinds, c.kinds);
                EXPECT_EQ(h.planLength, static_cast<int>(c.kinds.size()));
            }
            const HintMove next = hints.peekNext();
            if (!next.valid) {
                hints.request();
                continue;
            }
            perform(next);
        }
        EXPECT_TRUE(game.solved);
        EXPECT_EQ(host.count(SoundId::HintAborted), 0);
    }
}

// Every plan met while playing whole games keeps the guarantees its solver gives.
TEST(SolverGuarantees, PlansCompleteTheirTrackAndDisturbNothingDone) {
    solve::HintPlayer player;
    int straight = 0, cross = 0, scenario4 = 0;
    for (const std::uint32_t size : {3u, 5u, 7u, 11u}) {
        const int n = static_cast<int>(size), h = n / 2;
        for (int seed = 0; seed < (size < 11 ? 40 : 6); ++seed) {
            player.newGame(size, BASIC, 3000 + seed);
            for (int guard = 0; guard < 2000 && !player.game.solved; ++guard) {
                GameState& game = player.game;
                hint::HintSlot& hints = player.hints;
                hints.request();
                hint::Hint* hp = hints.content();
                ASSERT_NE(hp, nullptr);
                hint::Hint& hnt = *hp;
                ASSERT_FALSE(hnt.planned.empty()) << "size " << size << " seed " << seed;
                // The panel's plan bar draws one step per planned move, whichever solver planned.
                EXPECT_EQ(hnt.planLength, static_cast<int>(hnt.planned.size())) << typeid(hnt).name();
                if (size == 3 && typeid(hnt) == typeid(hint::PrvaStaza)) {
                    EXPECT_LE(hnt.planned.size(), 4u);
                }
                const Matrix before = hnt.model;
                Matrix after = before;
                for (const HintMove& m : hnt.planned) {
                    ASSERT_EQ(m.kind, 1);
                    const bool row = m.fromRow == m.toRow;
                    EXPECT_TRUE(row || m.fromCol == m.toCol);
                    EXPECT_NE(row ? (m.toCol - m.fromCol) % n : (m.toRow - m.fromRow) % n, 0) << "a slide of no cells";
                    EXPECT_NE(row ? m.fromRow : m.fromCol, h) << "the free cell's line slides";
                    hint::applySlide(after, m);
                }
                const int value = hnt.colour + 1;
                const auto& places = game.colourGroups[hnt.track];
                if (typeid(hnt) != typeid(hint::OstaleStaze)) {
                    for (const Cell& p : places) EXPECT_EQ(after.cell(p.first, p.second), value);
                    if (typeid(hnt) == typeid(hint::ZadnjaStaza)) {
                        for (const Cell& p : game.colourGroups[0]) {
                            EXPECT_EQ(after.cell(p.first, p.second), before.cell(p.first, p.second));
                        }
                    }
                } else {
                    // A 3-cycle: the gathered colour onto the place, nothing else of note moves.
                    const Cell t = hnt.cells[3];
                    const Cell f = hnt.cells[1];
                    const Cell spare = hnt.planned.size() == 5 ? hnt.cells[2] : hnt.cells[2].first >= 0 ? hnt.cells[2] : hnt.cells[0];
                    EXPECT_EQ(after.cell(t.first, t.second), value);
                    EXPECT_EQ(after.cell(spare.first, spare.second), before.cell(t.first, t.second));
                    EXPECT_EQ(after.cell(f.first, f.second), before.cell(spare.first, spare.second));
                    int changed = 0;
                    for (int r = 0; r < n; ++r)
                        for (int c = 0; c < n; ++c) changed += after.cell(r, c) != before.cell(r, c);
                    EXPECT_LE(changed, 3);
                    for (std::size_t g = 0; g < game.groupComplete.size(); ++g) {
                        if (!game.groupComplete[g]) continue;
                        for (const Cell& p : game.colourGroups[g]) {
                            EXPECT_EQ(after.cell(p.first, p.second), before.cell(p.first, p.second));
                        }
                    }
                    if (hnt.planned.size() == 5)
                        ++scenario4;
                    else if (hnt.cells[4].first >= 0)
                        ++cross;
                    else
                        ++straight;
                }
                const auto plan = hnt.planned;
                for (const HintMove& m : plan) ASSERT_TRUE(player.perform(m));
                ASSERT_EQ(player.host.count(SoundId::HintAborted), 0);
            }
            EXPECT_TRUE(player.game.solved) << "size " << size << " seed " << seed;
        }
    }
    EXPECT_GT(straight, 0);
    EXPECT_GT(cross, 0);
    EXPECT_GT(scenario4, 0);
}

// A player who presses the hint button before every move and makes the move it shows: every
// game of every size and type is won within a bound of moves, and no board comes back while a
// plan is followed. The boards are watched here, apart from the tool's own reckoning. (The
// solvers plan one track at a time, and a fresh plan's first move may undo the previous plan's
// last one; that seam is the only place a board may come back, and never a second time.)
TEST(AskBeforeEveryMove, EveryGameIsWonAndNoBoardComesBackWhileAPlanIsFollowed) {
    solve::HintPlayer player;
    int seams = 0;
    for (const std::uint32_t size : {3u, 5u, 7u, 11u, 13u})
        for (const std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN})
            for (int seed = 0; seed < (size < 11 ? 6 : 2); ++seed) {
                SCOPED_TRACE(::testing::Message() << "size " << size << " type " << type << " seed " << seed);
                player.newGame(size, type, 7100 + seed);
                const std::uint32_t bound = 4 * size * size;
                std::map<std::vector<std::vector<int>>, int> seen{{player.game.currentBoard.rows, 1}};
                for (std::uint32_t presses = 0; !player.game.solved && presses < 2 * bound; ++presses) {
                    const bool fresh = !player.hints.keepsPlan();
                    player.hints.request();
                    const HintMove next = player.hints.peekNext();
                    ASSERT_TRUE(next.valid) << "a hint on every unsolved board";
                    ASSERT_TRUE(player.perform(next));
                    const int times = ++seen[player.game.currentBoard.rows];
                    if (times == 1) continue;
                    ++seams;
                    ASSERT_TRUE(fresh) << "back to an earlier board inside a plan, move " << player.game.movesCount;
                    ASSERT_EQ(times, 2) << "a board a third time, move " << player.game.movesCount;
                }
                EXPECT_TRUE(player.game.solved);
                EXPECT_LE(player.game.movesCount, bound);
                EXPECT_EQ(player.host.count(SoundId::HintAborted), 0);
            }
    RecordProperty("seams", seams);
}

// The tool's switch: the same path, the same wins; a board sought in circles would be capped.
TEST(AskBeforeEveryMove, TheToolsSwitchAsksBeforeEveryMoveAndWins) {
    solve::AutoplayOptions options;
    std::string error;
    ASSERT_TRUE(solve::parseAutoplayOptions(
        {"--size", "5", "--type", "all", "--games", "3", "--seed", "40", "--ask-every-move", "--max-moves", "400"},
        options, error))
        << error;
    EXPECT_TRUE(options.askEveryMove);
    std::ostringstream out, log;
    EXPECT_TRUE(solve::runAutoplay(options, out, log)) << out.str();
    EXPECT_NE(out.str().find("solved: 12/12"), std::string::npos) << out.str();
    // Far more presses than plans: the presses in the middle of a plan kept it.
    solve::HintPlayer player;
    player.newGame(5, BASIC, 40);
    const solve::HintPlayer::Result asked = player.play(400, true);
    EXPECT_EQ(asked.outcome, solve::HintPlayer::Outcome::Solved);
    EXPECT_GT(asked.asks, 2 * asked.plans);
}

TEST(PlanCommand, PrintsTheHintOfASavedGameAndRefusesAnythingElse) {
    std::ostringstream out, err;
    EXPECT_EQ(solve::runPlan(MORVIK_PLAY_GAMES "/first_track_column_pair.txt", out, err), 0);
    EXPECT_EQ(out.str(), "1 2 3 0 3\n1 0 3 0 2\n1 1 3 1 2\ntrack 0 colour 0\n");

    for (const char* bad : {"/malformed_size.txt", "/missing_cells.txt", "/no_such_file.txt"}) {
        std::ostringstream out2, err2;
        EXPECT_EQ(solve::runPlan(std::string(MORVIK_PLAY_GAMES) + bad, out2, err2), 2) << bad;
        EXPECT_TRUE(out2.str().empty());
        EXPECT_NE(err2.str().find("morvik-solve: "), std::string::npos);
    }
}

} // namespace
} // namespace morvik::testing
