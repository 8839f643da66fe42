#include <gtest/gtest.h>
#include "core/play_move.h"

#include <fstream>
#include <functional>

#include "core/saved_game.h"
#include "test_support.h"

namespace morvik {
namespace {

class SavedGame : public ::testing::Test, public test::GameFixture {
protected:
    // Saves, reopens the store as a new start would, and loads into a fresh game state.
    void saveAndLoadAfresh() {
        game.saveGame();
        reopenStore();
        loaded.host = &host;
        loaded.config = store.get();
        loaded.playerName = game.playerName;
        loaded.tempPath = game.tempPath;
        loaded.fillScoreTables();
        clock.seconds += 100;  // a later start: the fresh generation differs
        loaded.loadGame();
    }
    void expectSameGame() {
        EXPECT_EQ(loaded.boardSize, game.boardSize);
        EXPECT_EQ(loaded.gameType, game.gameType);
        EXPECT_EQ(loaded.targetBoard, game.targetBoard);
        EXPECT_EQ(loaded.currentBoard, game.currentBoard);
        EXPECT_EQ(loaded.startBoard, game.startBoard);
        EXPECT_EQ(loaded.secondsCount, game.secondsCount);
        EXPECT_EQ(loaded.movesCount, game.movesCount);
        EXPECT_EQ(loaded.hiddenCells, game.hiddenCells);
        // A game brought back with moves in it counts as one being played.
        EXPECT_EQ(loaded.moveMade, game.movesCount > 0 && !loaded.solved);
        EXPECT_EQ(loaded.history.undoEntries(), game.history.undoEntries());
    }
    GameState loaded{clock};
};

TEST_F(SavedGame, EveryTypeRoundTripsThroughTheConfigFile) {
    game.playerName = "Player";
    for (auto [size, type] : {std::pair{3u, CMD_TYPE_BASIC}, {5u, CMD_TYPE_FIXED}, {7u, CMD_TYPE_HIDDEN}, {5u, CMD_TYPE_ZEN},
                              {13u, CMD_TYPE_HIDDEN}}) {
        game.boardSize = size;
        game.setGameType(type);
        game.currentBoard.rotateRow(1, 0);
        game.secondsCount = 42;
        game.movesCount = 7;
        saveAndLoadAfresh();
        SCOPED_TRACE(::testing::Message() << "size " << size << " type " << game.gameType);
        expectSameGame();
        EXPECT_FALSE(loaded.tournamentActive);
    }
}

TEST_F(SavedGame, ATournamentMidWayKeepsItsLevelAndTotals) {
    game.tournament = std::make_unique<SameLevelTournament>(3);
    game.tournamentActive = true;
    game.newGameCommand(CMD_NEW_GAME_3);
    game.tournament->currentLevel = 2;
    game.tournament->basicTotal = 240;
    game.tournament->movesTotal = 60;
    game.tournament->timeTotal = 20;
    game.setGameType(game.tournament->currentType());
    EXPECT_NE(game.savedGameText().find("l 2 240 60 20 "), std::string::npos);
    saveAndLoadAfresh();
    expectSameGame();
    ASSERT_TRUE(loaded.tournamentActive);
    EXPECT_EQ(loaded.tournament->name(), "TOURNAMENT/MV3/");
    EXPECT_EQ(loaded.tournament->currentLevel, 2u);
    EXPECT_EQ(loaded.tournament->basicTotal, 240);
    EXPECT_EQ(loaded.tournament->movesTotal, 60);
    EXPECT_EQ(loaded.tournament->timeTotal, 20);
    EXPECT_EQ(loaded.gameType, FIXED);
}

TEST_F(SavedGame, AWonGameComesBackWonWithoutCountingTheWinAgain) {
    game.newGame(3);
    game.currentBoard = game.targetBoard;
    game.movesCount = 4;
    // This evaluation finds the board solved and counts the win. The loaded state meets the same
    // solved board, and the total must still be 1.
    game.evaluate(false);
    ASSERT_EQ(store->readLong("/MV3/BASIC/TotalWins", 0), 1);
    saveAndLoadAfresh();
    EXPECT_EQ(store->readLong("/MV3/BASIC/TotalWins", 0), 1);
    EXPECT_TRUE(loaded.wonFlag) << "the next click starts the next game";
    EXPECT_EQ(loaded.currentBoard, loaded.targetBoard);
}

TEST_F(SavedGame, NothingSavedStartsANewSizeThreeGame) {
    game.playerName = "Nobody";
    // Differs from the fallback size, so a load that did nothing would leave 7 and fail.
    game.boardSize = 7;
    game.loadGame();
    EXPECT_EQ(game.boardSize, 3u);
    EXPECT_FALSE(game.moveMade);
}

TEST_F(SavedGame, MalformedTextFallsBackToANewGameWithNothingHalfLoaded) {
    game.newGame(5);
    // A game without a description writes its text as it ended before descriptions and moves
    // were kept: with the tournament flag.
    game.gameDesc.reset();
    const std::string good = game.savedGameText();
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string cases[] = {
        "",
        "4\n",
        "5\n",
        good.substr(0, good.size() / 2),
        good.substr(0, good.rfind('0')),            // the tournament flag is missing
        replaced("5\n5\n", "5\n7\n"),               // a board of another size
        replaced("0 ", "7 "),                        // a goal that is not the goal
        good.substr(0, good.size() - 2) + "2\n",     // a tournament flag that is not 0 or 1
        good.substr(0, good.size() - 2) + "1\nl 9 0 0 0 \n",  // a level that does not exist
        "abc",
    };
    for (const std::string& text : cases) {
        store->writeString("/OldGameData", text);
        game.boardSize = 7;
        game.gameType = BASIC;
        game.secondsCount = 99;
        game.loadGame();
        EXPECT_EQ(game.boardSize, 3u) << text;
        EXPECT_EQ(game.secondsCount, 0u) << text;
        EXPECT_FALSE(game.tournamentActive) << text;
        EXPECT_EQ(game.currentBoard.size(), 3u) << text;
    }
}

TEST_F(SavedGame, SavingClearsMoveMade) {
    game.newGame(3);
    game.moveMade = true;
    game.saveGame();
    // newGameCommand counts a loss only while moveMade is set, so a game put away by an explicit
    // save is not counted as given up. The write made during play, tested further down, leaves the
    // flag alone.
    EXPECT_FALSE(game.moveMade);
    EXPECT_NE(storeFileText().find("OldGameData"), std::string::npos);
}


// The saved game on disk as a second program (a start after a kill) would read it.
class GameOnDisk : public ::testing::Test, public test::GameFixture {
protected:
    std::string onDisk(GameSlot slot = GameSlot::LastGame) {
        WxSettingsStore other(store->file());
        std::string text;
        other.readString(savedGameKey(game.playerName, slot), text);
        return text;
    }
    void slideRow() {
        playMove(game, Move::row(0, 1));
    }
};

TEST_F(GameOnDisk, AMoveReachesTheFileAtMostOnceASecondWithoutEndingTheGame) {
    game.playerName = "KAI";
    game.newGame(3);
    // Takes the game as it stands for already saved, so the first frame has no change to write.
    game.markSavedGameCurrent();
    game.frameUpdate(-1, -1);
    EXPECT_EQ(onDisk(), "") << "nothing changed since the game was chosen";

    clock.advanceMs(5000);
    slideRow();
    game.frameUpdate(-1, -1);
    EXPECT_EQ(onDisk(), game.savedGameText()) << "the move is on disk at the next frame";
    EXPECT_TRUE(game.moveMade) << "a new game after it still counts the loss";

    // A second move within the second waits for it; the clock alone writes nothing.
    clock.advanceMs(300);
    // Only 300 ms after the last write, so this frame must hold the move back. The 700 ms that
    // follow complete the second, and the next frame writes it.
    slideRow();
    const std::string afterSecondMove = game.savedGameText();
    game.frameUpdate(-1, -1);
    EXPECT_NE(onDisk(), afterSecondMove);
    clock.advanceMs(700);
    game.frameUpdate(-1, -1);
    const std::string written = onDisk();
    // Reads the text back and checks the move count, which holds whatever number of seconds the
    // text carries.
    ASSERT_TRUE(game.loadGameText(written));
    EXPECT_EQ(game.movesCount, 2u);

    const std::string before = onDisk();
    // Three frames, each more than a second after the last, so the time limit cannot be what keeps
    // the file unchanged.
    for (int second = 0; second < 3; ++second) {
        clock.advanceMs(1100);
        game.frameUpdate(-1, -1);
    }
    EXPECT_EQ(onDisk(), before) << "the running game clock is no change worth a write";
}

TEST_F(GameOnDisk, EveryKindOfChangeReachesTheFileWithinASecond) {
    // The writer notices changes by their count, not by comparing the text: each way the game
    // can change must be counted, or it never reaches the file.
    const struct {
        const char* change;
        std::function<void(GameState&)> make;
    } changes[] = {
        {"undo", [](GameState& g) { g.undo(); }},
        {"redo", [](GameState& g) { g.redo(); }},
        {"restart", [](GameState& g) { g.restart(); }},
        {"new game of another size", [](GameState& g) { g.newGameCommand(CMD_NEW_GAME_5); }},
        {"another game type", [](GameState& g) { g.setGameType(CMD_TYPE_HIDDEN); }},
        {"a saved game loaded", [](GameState& g) {
             GameState other{g.clock()};
             other.newGame(7);
             ASSERT_TRUE(g.loadGameText(other.savedGameText()));
         }},
    };
    game.playerName = "KAI";
    game.newGame(3);
    for (int move = 0; move < 2; ++move) {
        slideRow();
    }
    for (const auto& c : changes) {
        clock.advanceMs(1500);
        game.frameUpdate(-1, -1);
        const std::string before = onDisk();
        c.make(game);
        clock.advanceMs(1001);
        game.frameUpdate(-1, -1);
        EXPECT_EQ(onDisk(), game.savedGameText()) << c.change;
        EXPECT_NE(onDisk(), before) << c.change;
    }
}

TEST_F(GameOnDisk, AWriteThatFailsIsToldOncePerKindNamingTheFile) {
    // The store's folder cannot be made: its parent is a file (so even root cannot write it).
    std::ofstream(folder.path() / "blocker") << "a file\n";
    const std::string file = (folder.path() / "blocker" / "MorvikAppDemo.conf").string();
    store = std::make_unique<WxSettingsStore>(file);
    // Assigning store destroyed the object config pointed to, so it must be set again before the
    // game uses it.
    game.config = store.get();
    game.newGame(3);
    game.playerName = "RO";

    // Six failed writes of three kinds: a win and a loss share the statistics message, two saves
    // share the next and two flushes the last. flushStore still returns false the second time,
    // when no message is added.
    game.recordWin(10);
    game.recordLoss();
    game.saveGame();
    game.saveGame();
    EXPECT_FALSE(game.flushStore(StoreWrite::Settings));
    EXPECT_FALSE(game.flushStore(StoreWrite::Settings));
    ASSERT_EQ(host.told.size(), 3u);
    const char* starts[] = {"The statistics could not be saved to '", "The game in progress could not be saved to '",
                            "The settings could not be saved to '"};
    for (std::size_t i = 0; i < 3; ++i) {
        // rfind with position 0 looks at the start alone, so 0 means the message begins with these
        // words.
        EXPECT_EQ(host.told[i].rfind(starts[i], 0), 0u) << host.told[i];
        EXPECT_NE(host.told[i].find(file), std::string::npos) << host.told[i];
    }
}

TEST_F(GameOnDisk, TheSaveCommandThatFailsIsToldEveryTimeTheAutomaticWritesOnce) {
    std::ofstream(folder.path() / "blocker") << "a file\n";
    store = std::make_unique<WxSettingsStore>((folder.path() / "blocker" / "MorvikAppDemo.conf").string());
    game.config = store.get();
    game.playerName = "KAI";
    game.newGame(3);
    // The per-second writes after moves fail: told once.
    for (int move = 0; move < 3; ++move) {
        clock.advanceMs(1500);
        slideRow();
        game.frameUpdate(-1, -1);
    }
    ASSERT_EQ(host.told.size(), 1u);
    // Every Save the player asks for answers, and never as saved.
    for (int save = 1; save <= 3; ++save) {
        game.saveGameCommand();
        ASSERT_EQ(host.told.size(), 1u + save) << "save " << save;
        EXPECT_EQ(host.told.back().rfind("The game in progress could not be saved to '", 0), 0u) << host.told.back();
        EXPECT_FALSE(game.savedConfirmationShown(clock.nowMs()));
    }
    // The automatic writes still have nothing new to tell.
    clock.advanceMs(1500);
    slideRow();
    game.frameUpdate(-1, -1);
    EXPECT_EQ(host.told.size(), 4u);

    // Once the folder can be written again the next Save reaches the disk and says so.
    std::filesystem::remove(folder.path() / "blocker");
    std::filesystem::create_directory(folder.path() / "blocker");
    game.saveGameCommand();
    EXPECT_TRUE(game.savedConfirmationShown(clock.nowMs()));
    EXPECT_EQ(host.told.size(), 4u);
}

TEST_F(GameOnDisk, TheSaveCommandSaysSavedForAMomentOnlyWhenTheGameReachedTheDisk) {
    game.playerName = "KAI";
    game.newGame(3);
    clock.advanceMs(5000);
    EXPECT_FALSE(game.savedConfirmationShown(clock.nowMs())) << "nothing saved yet";
    slideRow();
    game.saveGameCommand();
    EXPECT_EQ(onDisk(GameSlot::OwnSave), game.savedGameText());
    EXPECT_TRUE(game.savedConfirmationShown(clock.nowMs()));
    clock.advanceMs(GameState::kSavedConfirmationMs - 1);
    EXPECT_TRUE(game.savedConfirmationShown(clock.nowMs())) << "still on show";
    clock.advanceMs(1);
    EXPECT_FALSE(game.savedConfirmationShown(clock.nowMs())) << "a moment, not for good";

    // The per-second write after a move is no command: it confirms nothing.
    clock.advanceMs(5000);
    slideRow();
    game.frameUpdate(-1, -1);
    EXPECT_EQ(onDisk(), game.savedGameText());
    EXPECT_FALSE(game.savedConfirmationShown(clock.nowMs()));

    // A save that fails is told as a failure, never shown as saved.
    std::ofstream(folder.path() / "blocker") << "a file\n";
    store = std::make_unique<WxSettingsStore>((folder.path() / "blocker" / "MorvikAppDemo.conf").string());
    game.config = store.get();
    game.saveGameCommand();
    EXPECT_FALSE(game.savedConfirmationShown(clock.nowMs()));
    ASSERT_EQ(host.told.size(), 1u);
    EXPECT_EQ(host.told[0].rfind("The game in progress could not be saved to '", 0), 0u) << host.told[0];
}

TEST_F(GameOnDisk, ALastGameFarLargerThanAnyIsRefusedNamingTheFile) {
    GameState other{clock};
    other.newGame(13);
    const std::string real = other.savedGameText();
    ASSERT_LT(real.size(), kSavedGameLimit / 100) << "the limit is far above a real saved game";
    game.playerName = "ANNA";
    // A real game with trailing spaces: readable below the limit, refused above it.
    const std::pair<std::size_t, bool> sizes[] = {{kSavedGameLimit, true}, {kSavedGameLimit + 1, false}};
    for (const auto& [size, read] : sizes) {
        SCOPED_TRACE(size);
        host.told.clear();
        store->writeString("ANNA/OldGameData", real + std::string(size - real.size(), ' '));
        game.loadGame();
        EXPECT_EQ(game.boardSize, read ? 13u : 3u);
        if (read) {
            EXPECT_TRUE(host.told.empty());
        } else {
            ASSERT_EQ(host.told.size(), 1u);
            EXPECT_EQ(host.told[0].rfind("The last game in '" + store->file() + "' has 1048577 bytes", 0), 0u)
                << host.told[0];
        }
    }
}

TEST_F(GameOnDisk, ALastGameThatCannotBeReadIsToldAMissingOneIsNot) {
    game.playerName = "ANNA";
    game.loadGame();
    EXPECT_TRUE(host.told.empty()) << "nothing saved yet: a new game without a word";
    // Starts with a valid size and then breaks off, so the text is found but cannot be read. The 5
    // must not carry over: the new game has size 3.
    store->writeString("ANNA/OldGameData", "5 not a board");
    game.loadGame();
    ASSERT_EQ(host.told.size(), 1u);
    EXPECT_EQ(host.told[0], "The last game could not be read; a new game starts");
    EXPECT_EQ(game.boardSize, 3u);
}

} // namespace
} // namespace morvik
