// Writes one saved game of each type and tournament kind, as the game saves them, for the
// saved-game seed corpus (see make_seeds.py); built by hand, not part of the build:
//   g++ -std=c++20 -Isrc fuzz/saved_game_seeds.cpp build/src/core/libmorvik_core.a -o /tmp/saved_game_seeds
#include <fstream>
#include <iostream>
#include <memory>
#include "core/game_state.h"
#include "core/play_move.h"
using namespace morvik;
int main(int, char** argv) {
    std::string dir = argv[1];
    struct Case { const char* name; unsigned size; int type; int tour; };
    for (Case c : {Case{"basic3", 3, CMD_TYPE_BASIC, 0}, Case{"fixed5", 5, CMD_TYPE_FIXED, 0}, Case{"hidden7", 7, CMD_TYPE_HIDDEN, 0},
                   Case{"zen5", 5, CMD_TYPE_ZEN, 0}, Case{"tour_level3", 3, 0, 1}, Case{"tour_diff", 3, 0, 2}, Case{"hidden11", 11, CMD_TYPE_HIDDEN, 0}}) {
        GameState g; g.tempPath = "/nonexistent"; g.fillScoreTables();
        if (c.tour == 1) { g.tournament = std::make_unique<SameLevelTournament>(3); g.tournamentActive = true; g.newGameCommand(CMD_NEW_GAME_3); g.tournament->currentLevel = 2; g.tournament->basicTotal = 240; g.setGameType(g.tournament->currentType()); }
        else if (c.tour == 2) { g.tournament = std::make_unique<SameDifficultyTournament>(HIDDEN); g.tournamentActive = true; g.newGameCommand(CMD_NEW_GAME_3); g.tournament->currentLevel = 1; g.setGameType(g.tournament->currentType()); }
        else { g.boardSize = c.size; g.setGameType(c.type); }
        g.currentBoard.rotateRow(1, 0); g.secondsCount = 42; g.movesCount = 7;
        std::ofstream(dir + "/" + c.name) << g.savedGameText();
    }
    // Games with a description and an undo history (every kind of move, two of them undone).
    for (Case c : {Case{"basic5_moves", 5, BASIC, 0}, Case{"zen7_moves", 7, ZEN, 0}}) {
        GameState g; g.tempPath = "/nonexistent"; g.fillScoreTables();
        g.newGame(GameDesc{c.size, c.type, 1700000074});
        int zr = 0, zc = 0; g.currentBoard.findZero(zr, zc);
        for (const Move& m : {Move::row((zr + 1) % c.size, 2), Move::column((zc + 2) % c.size, -1), Move::board(1, -1),
                              Move::swap(), Move::path(1, 2, true), Move::row((zr + 3) % c.size, 1)})
            playMove(g, m);
        g.undo(); g.undo();
        std::ofstream(dir + "/" + c.name) << g.savedGameText();
    }
}
