// What the help's pictures and texts claim, checked against the game's own rules: the boards
// they show are boards a game can have, a colour shown as done lies on a straight line through
// the free cell, and the order of the types is the tournament's.
#include <gtest/gtest.h>

#include <map>

#include "art/help_boards.h"
#include "art/help_text.h"
#include "core/tournament.h"

namespace {

using art::HelpBoard;

// Whether every cell holding `value` lies on one straight line of the torus through the free
// cell: a direction (dr, dc) with every such cell at free + t * (dr, dc) for some t. Worked out
// here from the board alone, not by the game's evaluation.
bool onALineThroughTheFreeCell(const morvik::Matrix& board, int value) {
    const int n = static_cast<int>(board.size());
    int zr = 0, zc = 0;
    board.findZero(zr, zc);
    const std::pair<int, int> directions[] = {{1, 0}, {0, 1}};
    std::vector<std::pair<int, int>> all(std::begin(directions), std::end(directions));
    for (int k = 1; k < n; ++k) all.emplace_back(k, 1);
    for (const auto& [dr, dc] : all) {
        bool every = true;
        int count = 0;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                if (board.cell(r, c) != value) continue;
                ++count;
                bool found = false;
                for (int t = 1; t < n && !found; ++t)
                    found = ((zr + t * dr) % n + n) % n == r && ((zc + t * dc) % n + n) % n == c;
                every = every && found;
            }
        if (every && count == n - 1) return true;
    }
    return false;
}

// The same cells as its goal: one free cell, every colour n - 1 times.
void expectAGameBoard(const HelpBoard& h) {
    std::map<int, int> board, goal;
    for (const auto& row : h.board.rows)
        for (int v : row) ++board[v];
    for (const auto& row : h.goal.rows)
        for (int v : row) ++goal[v];
    EXPECT_EQ(board, goal);
    EXPECT_EQ(board[0], 1);
}

TEST(HelpClaims, TheQuickStartShowsAGameBoardAndOnlyDoneColoursAsDone) {
    const HelpBoard h = art::quickStartBoard();
    EXPECT_EQ(h.board.size(), 3u);
    expectAGameBoard(h);
    EXPECT_FALSE(h.done.empty()) << "the done column shows something";
    EXPECT_FALSE(h.toDo.empty()) << "and the to-do column too";
    EXPECT_EQ(h.done.size() + h.toDo.size(), 4u) << "each of the four colours once";
    for (int v = 1; v <= 4; ++v) {
        const bool shownDone = std::find(h.done.begin(), h.done.end(), v) != h.done.end();
        EXPECT_EQ(shownDone, onALineThroughTheFreeCell(h.board, v)) << "colour " << v;
    }
}

TEST(HelpClaims, TheShuffledBoardIsAGameBoardAndItsGoalIsSolved) {
    const HelpBoard h = art::shuffledBoard();
    expectAGameBoard(h);
    EXPECT_FALSE(h.board == h.goal) << "shuffled";
    for (int v = 1; v <= static_cast<int>(h.goal.size()) + 1; ++v)
        EXPECT_TRUE(onALineThroughTheFreeCell(h.goal, v)) << "the goal has colour " << v << " on its line";
}

TEST(HelpClaims, TheTypesComeInTheOrderTheTournamentPlaysThem) {
    std::vector<morvik::GameType> played;
    for (const auto& level : morvik::SameLevelTournament(7).levels) played.push_back(level.second);
    EXPECT_EQ(art::tournamentOrder(), played);
    EXPECT_EQ(art::tournamentOrderText(), "Basic, Hidden, Fixed, then Zen");
    for (const auto& level : morvik::SameLevelTournament(11).levels) EXPECT_EQ(level.first, 11u) << "at one size";
}

// Each page of the in-game help shows a picture of its own: "The goal" is not "The board".
TEST(HelpClaims, EveryPageShowsAPictureOfItsOwn) {
    std::map<art::Diagram, std::string> shownBy;
    for (const art::HelpTopic& topic : art::generalHelp()) {
        if (topic.diagram == art::Diagram::None) continue;
        const auto [it, fresh] = shownBy.emplace(topic.diagram, topic.title);
        EXPECT_TRUE(fresh) << topic.title << " shows the picture of " << it->second;
    }
    EXPECT_EQ(art::generalHelp().at(0).title, "The board");
    EXPECT_EQ(art::generalHelp().at(1).title, "The goal");
}

} // namespace
