// The hint slot, the choice of solver, and how a hint follows, finishes or gives up on the
// player's moves.
#include <functional>
#include <memory>
#include <typeinfo>

#include "play/hint/cell_lists.h"
#include "play/hint/ostale_staze.h"
#include "play/hint/prva_staza.h"
#include "play/hint/zadnja_staza.h"
#include "play/hint/zen_hints.h"
#include "play_fixture.h"

namespace morvik::testing {
namespace {

using hint::HintMove;

// The fixture adds nothing of its own. googletest builds a fresh one for each TEST_F, but the
// loops inside a test share a single instance, so their cases call start() again before setting up
// a board.
class HintTest : public PlayTest {};

TEST_F(HintTest, TheFirstIncompleteTrackChoosesTheSolver) {
    struct Case {
        std::int32_t type;
        std::vector<std::pair<int, int>> swaps;  // BASIC: tracks broken; ZEN: values exchanged
        // std::type_info cannot be copied, so the table keeps its address; the object lives until
        // the program ends.
        const std::type_info* solver;             // null: no hint
        int track;
    };
    // Track 0 comes first, then track 5, then the ones between. With {0, 5} and {1, 4} broken,
    // track 0 wins; with {5, 2}, track 5 wins over 2.
    const Case cases[] = {
        {BASIC, {{0, 3}}, &typeid(hint::PrvaStaza), 0},
        {BASIC, {{0, 5}, {1, 4}}, &typeid(hint::PrvaStaza), 0},
        {BASIC, {{5, 2}}, &typeid(hint::ZadnjaStaza), 5},
        {BASIC, {{1, 4}}, &typeid(hint::OstaleStaze), 1},
        {BASIC, {{2, 3}}, &typeid(hint::OstaleStaze), 2},
        {BASIC, {{4, 3}}, &typeid(hint::OstaleStaze), 4},  // outside in: 1, 4, 2, 3
        {BASIC, {}, nullptr, 0},
        {ZEN, {{1, 3}}, &typeid(hint::ZenPrvaStaza), 0},
        {ZEN, {{6, 4}}, &typeid(hint::ZenZadnjaStaza), 5},
        {ZEN, {{4, 5}, {2, 3}}, &typeid(hint::ZenOstaleStaze), 1},  // increasing order in ZEN
    };
    for (const Case& c : cases) {
        start(5, c.type);
        Matrix board = goalBoard(5);
        // The two kinds of pair count differently: breakTracks takes tracks from 0, relabel takes
        // cell values from 1. The ZEN pair {1, 3} therefore spoils tracks 0 and 2, and {2, 3}
        // spoils tracks 1 and 2.
        for (const auto& [a, b] : c.swaps)
            board = c.type == ZEN ? relabel(board, a, b) : breakTracks(board, game.colourGroups, a, b);
        // The shift applies to the case without swaps too, so a translated goal must still count
        // as complete and give no hint.
        setBoard(board.rotateAllRows(1));
        game.wonFlag = false;
        hints.request();
        const hint::Hint* h = hints.content();
        if (!c.solver) {
            EXPECT_EQ(h, nullptr);
            continue;
        }
        ASSERT_NE(h, nullptr);
        // Dereferencing makes typeid report the solver's dynamic type rather than the base class.
        EXPECT_EQ(typeid(*h), *c.solver) << typeid(*h).name();
        EXPECT_EQ(h->track, c.track);
        EXPECT_EQ(host.count(SoundId::HintStart), 1);
        EXPECT_TRUE(hints.busy());
    }
}

// A solver plans from the board and the places and follows the board as it changes; it
// sounds nothing, opens no panel and asks nothing of the world, so a tool or a test can run one
// on its own. Its moves are played here straight on the board.
TEST_F(HintTest, ASolverRunsWithoutSideEffects) {
    struct Case {
        std::int32_t type;
        std::pair<int, int> swap;  // BASIC: tracks broken; ZEN: values exchanged
        // The solver's constructors differ (OstaleStaze also takes a track), so each case wraps
        // its own. The game passed in must outlive the solver, because advance() takes no argument
        // and yet sees later changes to the board.
        std::function<std::unique_ptr<hint::Hint>(const GameState&)> make;
    };
    const Case cases[] = {
        {BASIC, {0, 3}, [](const GameState& g) { return std::make_unique<hint::PrvaStaza>(g); }},
        {BASIC, {5, 2}, [](const GameState& g) { return std::make_unique<hint::ZadnjaStaza>(g); }},
        {BASIC, {1, 4}, [](const GameState& g) { return std::make_unique<hint::OstaleStaze>(g, 1); }},
        {ZEN, {1, 3}, [](const GameState& g) { return std::make_unique<hint::ZenPrvaStaza>(g); }},
    };
    for (const Case& c : cases) {
        for (const bool offPlan : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.type << ' ' << c.swap.first << ' ' << offPlan);
            // Both runs alter the board, so each starts a new game rather than continuing from the
            // other's end position.
            start(5, c.type);
            const Matrix goal = goalBoard(5);
            setBoard(c.type == ZEN ? relabel(goal, c.swap.first, c.swap.second)
                                   : breakTracks(goal, game.colourGroups, c.swap.first, c.swap.second));
            if (c.type == ZEN) game.evaluate(true);
            // A known panel mode and an emptied sound list, set after the setup, make any later
            // change attributable to the solver.
            game.panelMode = PANEL_SETUP;
            host.sounds.clear();
            const std::string before = game.savedGameText();

            const std::unique_ptr<hint::Hint> solver = c.make(game);
            ASSERT_FALSE(solver->planned.empty());
            EXPECT_EQ(game.savedGameText(), before) << "planning changes nothing";
            // Writing to the board directly bypasses input and the hint slot, so nothing but the
            // explicit advance() calls below tells the solver about a move.
            const auto play = [&](const HintMove& m) {
                if (c.type == ZEN)
                    hint::applyZenMove(game.currentBoard, m);
                else
                    hint::applySlide(game.currentBoard, m);
            };
            if (offPlan) {
                const HintMove m = solver->planned.front();
                // Swapping the ends reverses the slide. On a line of 5 a shift and its reverse
                // never coincide: +2 backwards is -2, which equals +3. The board thus cannot match
                // the plan by accident.
                play(hint::slide(m.toRow, m.toCol, m.fromRow, m.fromCol));
                EXPECT_EQ(solver->advance(), hint::FollowResult::Aborted);
                EXPECT_TRUE(solver->planned.empty());
            } else {
                // The loop relies on advance() taking the played move off the front of the plan;
                // the front is read again on each pass.
                while (!solver->planned.empty()) {
                    play(solver->planned.front());
                    EXPECT_EQ(solver->advance(), hint::FollowResult::Followed);
                }
                // With the plan used up, a further call reports Spent, which is distinct from the
                // Aborted of a wrong move.
                EXPECT_EQ(solver->advance(), hint::FollowResult::Spent);
            }
            EXPECT_TRUE(host.sounds.empty());
            EXPECT_TRUE(host.commands.empty());
            EXPECT_EQ(host.hintsEnded, 0);
            EXPECT_EQ(game.panelMode, PANEL_SETUP);
            EXPECT_EQ(hints.content(), nullptr) << "a solver run alone leaves the slot alone";
        }
    }
}

TEST_F(HintTest, FollowingTheShownMoveKeepsTheHintAnotherMoveAbortsIt) {
    start(7, BASIC);
    hints.request();
    // The address is kept so that later checks can tell the same hint being followed from a new
    // one put in its place.
    hint::Hint* h = &hints.current();
    ASSERT_TRUE(h->isReal());
    // planned[1] is read below, so a shorter plan has to stop the test here. Both moves are copied
    // because following the first one changes the plan.
    ASSERT_GE(h->planned.size(), 2u);
    const HintMove first = hints.peekNext();
    const HintMove second = h->planned[1];
    perform(first);
    ASSERT_EQ(hints.content(), h);
    EXPECT_EQ(h->advanced, 1);
    EXPECT_EQ(game.panelMode, 128);
    EXPECT_EQ(hints.peekNext(), second);

    // A whole-board drag is not a move: the hint neither advances nor aborts.
    int zr = 0, zc = 0;
    // Pressing the free cell is what drags the whole board. Its column gives x and its row gives
    // y, hence zc before zr in the calls below.
    game.currentBoard.findZero(zr, zc);
    input.onMotion(centre(zc), centre(zr), false);
    input.onLeftDown(centre(zc), centre(zr));
    input.onMotion(centre(zc) + 20, centre(zr) + 10, true);
    input.onLeftUp(centre(zc) + 120, centre(zr) + 210);
    EXPECT_EQ(h->advanced, 1);
    EXPECT_EQ(hints.peekNext(), second);

    // Any other committed move: the abort sound, an empty plan, and the hint goes at the next look.
    perform(hint::slide(first.toRow, first.toCol, first.fromRow, first.fromCol));  // the first move undone
    EXPECT_EQ(host.count(SoundId::HintAborted), 1);
    // h is last used here. The peekNext() that follows empties the slot, so the pointer must not
    // be read after it.
    EXPECT_TRUE(h->planned.empty());
    EXPECT_FALSE(hints.peekNext().valid);
    EXPECT_EQ(hints.content(), nullptr);
    EXPECT_EQ(game.panelMode, 1);
    EXPECT_FALSE(hints.busy());
}

// The player asks again while the plan runs: the plan stays and shows its next move, however
// often they ask; once they leave the plan, asking plans afresh from where the board stands.
TEST_F(HintTest, AskingAgainKeepsThePlanAndShowsItsNextMoveAMoveOffThePlanDropsIt) {
    start(7, BASIC);
    hints.request();
    hint::Hint* h = hints.content();
    ASSERT_NE(h, nullptr);
    ASSERT_GE(h->planned.size(), 3u);
    const hint::Plan plan = h->planned;
    for (std::size_t step = 0; step < 2; ++step) {
        for (int ask = 0; ask < 2; ++ask) {
            hints.request();
            ASSERT_EQ(hints.content(), h) << "step " << step << ": the same hint";
            EXPECT_EQ(hints.shownMove(), plan[step]);
            EXPECT_EQ(h->advanced, static_cast<int>(step));
            EXPECT_EQ(h->planLength, static_cast<int>(plan.size())) << "the plan bar keeps its length";
        }
        perform(hints.shownMove());
    }
    EXPECT_EQ(host.count(SoundId::HintStart), 5) << "every press is answered";
    EXPECT_EQ(host.count(SoundId::HintAborted), 0);

    // Off the plan: the hint gives up, and the next press plans for the board as it is.
    const HintMove next = hints.shownMove();
    perform(hint::slide(next.toRow, next.toCol, next.fromRow, next.fromCol));
    EXPECT_EQ(host.count(SoundId::HintAborted), 1);
    EXPECT_FALSE(hints.keepsPlan());
    hints.request();
    ASSERT_NE(hints.content(), nullptr);
    EXPECT_EQ(hints.content()->advanced, 0) << "a fresh plan";
    EXPECT_EQ(hints.content()->model, game.currentBoard.centredCopy());
}

TEST_F(HintTest, AFinishedPlanGoesWithTheNextMoveOrTheNextLook) {
    for (const bool byMove : {true, false}) {
        start(5, BASIC);
        hints.request();
        hint::Hint* h = &hints.current();
        // The length is taken beforehand because the plan shrinks with every move performed.
        const std::size_t length = h->planned.size();
        ASSERT_GE(length, 1u);
        for (std::size_t i = 0; i < length; ++i) perform(hints.peekNext());
        // Performing the last planned move leaves the hint in its slot with an empty plan; it
        // takes one more event to remove it.
        ASSERT_EQ(hints.content(), h);
        EXPECT_TRUE(h->planned.empty());
        EXPECT_EQ(host.count(SoundId::HintAborted), 0);
        if (byMove) {
            // follow() is called directly, standing in for the next committed move without
            // changing the board. This path plays the done sound, while removal through peekNext()
            // below is silent.
            hints.follow();
            EXPECT_EQ(host.count(SoundId::HintDone), 1);
        } else {
            EXPECT_FALSE(hints.peekNext().valid);
            EXPECT_EQ(host.count(SoundId::HintDone), 0);
        }
        EXPECT_EQ(hints.content(), nullptr);
    }
}

TEST_F(HintTest, APlanOfNoMovesVanishesSilently) {
    start(5, BASIC);
    setBoard(breakTracks(goalBoard(5), game.colourGroups, 1, 2));  // the centre column is complete
    // The solver is placed by hand because request() would choose one for track 1, the first
    // broken track. PrvaStaza handles track 0, which is intact, so it has nothing to plan.
    hints.replace(std::make_unique<hint::PrvaStaza>(game));
    hint::Hint& h = hints.current();
    EXPECT_TRUE(h.planned.empty());
    // Setting the hint panel first makes the return to mode 1 below visible.
    game.panelMode = PANEL_HINT;
    EXPECT_FALSE(hints.peekNext().valid);
    EXPECT_EQ(hints.content(), nullptr);
    EXPECT_EQ(game.panelMode, 1);
    EXPECT_EQ(host.count(SoundId::HintDone), 0);
}

TEST_F(HintTest, TheDummyHintFollowsNothingAndTheAutomaticHintWaitsForTheRelease) {
    start(5, BASIC);
    hint::Hint& dummy = hints.current();
    EXPECT_FALSE(dummy.isReal());
    EXPECT_FALSE(hints.busy());
    EXPECT_EQ(dummy.advance(), hint::FollowResult::Idle);
    EXPECT_FALSE(hints.peekNext().valid);
    EXPECT_EQ(hints.content(), &dummy);  // a dummy stays

    game.switches.autoHint = true;
    const Cell at = boardCell(0, 0);
    input.onMotion(centre(at.second), centre(at.first), false);
    input.onLeftDown(centre(at.second), centre(at.first));
    clock.ms += 10'000;
    input.onMotion(centre(at.second) + 40, centre(at.first), true);
    game.checkHintTimer();  // motion does not restart the delay of the new game
    ASSERT_EQ(host.commands.size(), 1u);
    const auto queued = host.commands.size();
    input.onLeftUp(centre(at.second) + 40, centre(at.first));
    EXPECT_EQ(game.hintTimer.startClock, clock.ms);
    EXPECT_EQ(game.hintTimer.delaySeconds, 5);
    clock.ms += 4'000;
    game.checkHintTimer();
    EXPECT_EQ(host.commands.size(), queued);
    clock.ms += 1'100;
    game.checkHintTimer();
    ASSERT_EQ(host.commands.size(), queued + 1);
    EXPECT_EQ(host.commands.back(), CMD_HINT);
}

TEST(HintCellLists, DominantValueRemoveMatchedAndShifts) {
    // These functions need no game, and the board serves only as a table of values; its counts per
    // value are uneven.
    Matrix board(5);
    board.rows = {{3, 3, 2, 2, 1}, {1, 1, 1, 4, 4}, {0, 2, 2, 2, 4}, {5, 5, 5, 5, 5}, {6, 6, 6, 6, 6}};
    struct Case {
        hint::CellList cells;
        int colour;
    };
    // The result is a colour, one less than the winning cell value: value 2 gives colour 1, and
    // value 1 gives colour 0. An empty list and the free cell alone both give -1.
    const Case cases[] = {
        {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 1},          // 3 and 2 tie: the smaller value
        {{{0, 0}, {1, 0}, {1, 1}, {0, 4}}, 0},           // value 1 three times
        {{{2, 0}}, -1},                                  // the free cell alone: value 0
        {{}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(hint::dominantValue(c.cells, board), c.colour);
    // The argument is a colour too, so 3 finds the cells holding value 4, listed row by row.
    EXPECT_EQ(hint::cellsOfValue(3, board), (hint::CellList{{1, 3}, {1, 4}, {2, 4}}));

    hint::CellList cells{{0, 1}, {2, 2}, {3, 3}, {4, 0}}, places{{3, 3}, {1, 1}, {0, 1}};
    // Cells present in both lists, here (0, 1) and (3, 3), leave both, whatever their positions;
    // the rest keep their order.
    hint::removeMatched(cells, places);
    EXPECT_EQ(cells, (hint::CellList{{2, 2}, {4, 0}}));
    EXPECT_EQ(places, (hint::CellList{{1, 1}}));

    // A row slide by +2 of row 1 and a column slide by -1 of column 3, from index 1 on.
    hint::CellList list{{1, 0}, {1, 4}, {2, 3}, {0, 3}};
    // Index 0 is skipped, so (1, 0) stays although it lies in row 1. (1, 4) moves to column 4 + 2
    // = 6, which wraps to 1; the cells in other rows are untouched.
    hint::shiftCells(list, hint::slide(1, 0, 1, 2), 1, 5);
    EXPECT_EQ(list, (hint::CellList{{1, 0}, {1, 1}, {2, 3}, {0, 3}}));
    // Now the whole list takes part: (2, 3) goes up to (1, 3), and (0, 3) wraps from row -1 to row
    // 4.
    hint::shiftCells(list, hint::slide(2, 3, 1, 3), 0, 5);
    EXPECT_EQ(list, (hint::CellList{{1, 0}, {1, 1}, {1, 3}, {4, 3}}));
    Cell c{4, 3};
    // A single cell follows the same wrapping rule: row 4 + 2 = 6 becomes 1.
    hint::followCell(c, hint::slide(0, 3, 2, 3), 5);
    EXPECT_EQ(c, (Cell{1, 3}));
}

} // namespace
} // namespace morvik::testing
