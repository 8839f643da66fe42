// The hint panel's map: which squares it shows, and what each shows — the colour gathered on its
// places, the cells the plan moves with their letters, the cross on the cell it works on, and
// on a HIDDEN board the covers over whatever lies under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "hud/hint_map.h"
#include "play/hint/hint_slot.h"
#include "play/hint/ostale_staze.h"
#include "test_support.h"

namespace morvik::test {
namespace {

Cell onBoard(const Matrix& board, Cell centred) {
    int zr = 0, zc = 0;
    board.findZero(zr, zc);
    const int n = static_cast<int>(board.size());
    return {((centred.first + zr - n / 2) % n + n) % n, ((centred.second + zc - n / 2) % n + n) % n};
}

TEST(HintMap, ShowsTheGatheredColourThePlansCellsTheCrossAndTheCoversTrue) {
    for (const std::uint32_t size : {5u, 7u, 13u})
        for (const GameType type : {BASIC, HIDDEN}) {
            SCOPED_TRACE(::testing::Message() << "size " << size << " type " << type);
            GameFixture f;
            GameState& game = f.game;
            game.gameType = type;
            game.newGame(size);
            const int n = static_cast<int>(size);
            // Tracks 1 and 2 broken, the free cell off the centre: a three-cycle on track 1.
            Matrix board = goalBoard(size);
            const auto& groups = game.colourGroups;
            std::swap(board.cell(groups[1][0].first, groups[1][0].second), board.cell(groups[2][0].first, groups[2][0].second));
            board.rotateAllRows(2).rotateAllColumns(1);
            game.currentBoard = board;
            game.evaluate(false);
            hint::HintSlot hints(game);
            hints.request();
            const hint::Hint* h = hints.content();
            ASSERT_NE(h, nullptr);
            ASSERT_EQ(typeid(*h), typeid(hint::OstaleStaze));
            const int gathered = h->colour + 1;
            if (type == HIDDEN) {
                // Covers on a cell the plan moves and on every cell of the gathered colour.
                game.hiddenCells = {h->cells[1]};
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < n; ++c)
                        if (h->model.cell(r, c) == gathered) game.hiddenCells.insert({r, c});
            }

            const HintMap map = hintMap(game, *h, hints.shownMove());
            const int shown = std::min(n, kHintMapMostCells);
            ASSERT_EQ(map.shown, shown);
            ASSERT_EQ(map.squares.size(), std::size_t(shown * shown));

            // The cross on the cell the plan works on, and only there.
            const Cell crossCell = onBoard(game.currentBoard, h->cells[0]);
            const HintMapSquare* cross = map.at(crossCell.first, crossCell.second);
            ASSERT_NE(cross, nullptr) << "the cross is in the window";
            EXPECT_TRUE(cross->cross);
            EXPECT_EQ(std::count_if(map.squares.begin(), map.squares.end(), [](const auto& s) { return s.cross; }), 1);
            // The letters on the other cells it moves.
            for (std::size_t k = 1; k < h->cells.size(); ++k) {
                if (h->cells[k].first < 0) continue;
                const Cell at = onBoard(game.currentBoard, h->cells[k]);
                const HintMapSquare* s = map.at(at.first, at.second);
                if (!s) continue;
                if (s->cross)
                    EXPECT_EQ(s->letter, 0) << "the cross marks its cell alone";
                else
                    EXPECT_GE(s->letter, char('A' + k - 1)) << "cell " << k;
            }
            int tinted = 0, covered = 0;
            for (const HintMapSquare& s : map.squares) {
                Cell centred{s.row, s.col};
                game.currentBoard.toCentred(centred.first, centred.second);
                const int value = game.currentBoard.cell(s.row, s.col);
                const auto& places = groups[std::size_t(h->track)];
                // The places of the track in the colour gathered onto them.
                if (std::find(places.begin(), places.end(), centred) != places.end()) {
                    EXPECT_EQ(s.tint, gathered);
                    ++tinted;
                }
                const bool hidden = type == HIDDEN && game.hiddenCells.count(centred);
                EXPECT_EQ(s.covered, hidden && value != 0);
                if (s.covered) {
                    ++covered;
                    EXPECT_EQ(s.picture, -1) << "a cover hides its cell";
                    EXPECT_EQ(s.coverTint, h->goal.cell(centred.first, centred.second)) << "tinted as on the board";
                } else if (value == gathered || std::find(h->cells.begin() + 1, h->cells.end(), centred) != h->cells.end()) {
                    EXPECT_EQ(s.picture, value) << "the cell's own picture";
                } else {
                    EXPECT_EQ(s.picture, -1);
                }
                EXPECT_EQ(s.freeCell, value == 0);
            }
            EXPECT_GT(tinted, 0);
            EXPECT_EQ(covered > 0, type == HIDDEN);
        }
}

} // namespace
} // namespace morvik::test
