// The player's own save and the last game the program keeps written are two slots of the
// settings file: neither overwrites the other, and a file from before the own save had a slot
// of its own still gives its game to Last game and to Load game.
#include <gtest/gtest.h>
#include "core/play_move.h"

#include <filesystem>
#include <optional>

#include "core/saved_game.h"
#include "core/store_notices.h"
#include "test_support.h"

namespace morvik {
namespace {

class SaveSlots : public ::testing::Test, public test::GameFixture {
protected:
    SaveSlots() { game.playerName = "ANNA"; }

    // A move as the board input commits it: an undo entry, a slid row, one move more.
    void slideRow() {
        playMove(game, Move::row(0, 1));
    }
    // Frames run until the last game on disk is the game in play; a second of the game's clock
    // at a time, so however the writer paces itself the test waits for the effect.
    void autosaveWrites() {
        for (int frame = 0; frame < 10 && onDisk(GameSlot::LastGame) != game.savedGameText(); ++frame) {
            clock.advanceMs(1000);
            game.frameUpdate(-1, -1);
        }
        ASSERT_EQ(onDisk(GameSlot::LastGame), game.savedGameText()) << "the game in progress reached the file";
    }
    // The slot as a second program (the next start) reads it from the file.
    std::string onDisk(GameSlot slot) const {
        WxSettingsStore other(store->file());
        std::string text;
        other.readString(savedGameKey(game.playerName, slot), text);
        return text;
    }
    // The next start of the program: the file read again, a fresh game state, another second.
    GameState& nextStart() {
        later.reset();
        reopenStore();
        later.emplace();
        later->host = &host;
        later->config = store.get();
        later->playerName = game.playerName;
        later->tempPath = game.tempPath;
        later->fillScoreTables();
        clock.seconds += 100;
        return *later;
    }
    std::optional<GameState> later;
};

TEST_F(SaveSlots, SaveThenANewGameThenLoadBringsBackTheSavedGame) {
    game.newGame(5);
    slideRow();
    slideRow();
    game.saveGameCommand();
    const std::string saved = game.savedGameText();
    ASSERT_EQ(onDisk(GameSlot::OwnSave), saved);

    game.newGameCommand(CMD_NEW_GAME_7);
    slideRow();
    autosaveWrites();
    const std::string newGame = game.savedGameText();
    EXPECT_EQ(onDisk(GameSlot::OwnSave), saved) << "the writes of the game in progress leave the save alone";

    game.loadGame();
    EXPECT_EQ(game.boardSize, 5u);
    EXPECT_EQ(game.movesCount, 2u);
    EXPECT_EQ(game.savedGameText(), saved);

    EXPECT_TRUE(host.told.empty());

    // The loaded game is now the game in progress: once written, the next start's Last game
    // continues it.
    autosaveWrites();
    GameState& next = nextStart();
    next.continueLastGame();
    EXPECT_EQ(next.savedGameText(), saved);
    EXPECT_NE(newGame, saved);
}

TEST_F(SaveSlots, LastGameContinuesTheGameInProgressNotTheSave) {
    game.newGame(5);
    slideRow();
    game.saveGameCommand();
    const std::string saved = game.savedGameText();
    game.newGameCommand(CMD_NEW_GAME_7);
    slideRow();
    slideRow();
    slideRow();
    autosaveWrites();
    const std::string inProgress = game.savedGameText();

    // Killed here: the next start offers both games.
    GameState& next = nextStart();
    next.continueLastGame();
    EXPECT_EQ(next.boardSize, 7u);
    EXPECT_EQ(next.savedGameText(), inProgress);
    next.loadGame();
    EXPECT_EQ(next.boardSize, 5u);
    EXPECT_EQ(next.savedGameText(), saved);
    EXPECT_TRUE(host.told.empty());
}

// What a settings file holds, and what Last game and Load game make of it at the next start.
TEST_F(SaveSlots, EachButtonReadsItsSlotAndFallsBackAsThePlayerWouldExpect) {
    GameState five, seven;
    five.newGame(5);
    seven.newGame(7);
    five.currentBoard.rotateRow(1, 0);
    const std::string lastText = five.savedGameText(), ownText = seven.savedGameText();
    const std::string damaged = "5 not a board";
    constexpr std::uint32_t fresh = 3;  // a new size-3 game
    const struct Case {
        const char* file;
        std::optional<std::string> last, own;
        std::uint32_t lastGameGives;
        const char* lastGameTells;
        std::uint32_t loadGives;  // the board size played after Load, from a size-11 game
        const char* loadTells;
    } cases[] = {
        {"a file of before the own save: the last game only", lastText, {}, 5, nullptr, 5, nullptr},
        {"both slots", lastText, ownText, 5, nullptr, 7, nullptr},
        {"an own save only", {}, ownText, fresh, nullptr, 7, nullptr},
        {"neither", {}, {}, fresh, nullptr, fresh, nullptr},
        {"a damaged last game", damaged, ownText, fresh, kUnreadableSavedGameNotice, 7, nullptr},
        {"a damaged own save keeps the game in play", lastText, damaged, 5, nullptr, 11, kUnreadableOwnSaveNotice},
        {"a damaged last game and no own save", damaged, {}, fresh, kUnreadableSavedGameNotice, fresh,
         kUnreadableSavedGameNotice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        later.reset();
        std::filesystem::remove(store->file());
        reopenStore();
        if (c.last) store->writeString("ANNA/OldGameData", *c.last);
        if (c.own) store->writeString("ANNA/SavedGameData", *c.own);
        ASSERT_TRUE(store->flush());

        host.told.clear();
        GameState& start = nextStart();
        start.continueLastGame();
        EXPECT_EQ(start.boardSize, c.lastGameGives);
        if (c.lastGameGives == 5) {
            EXPECT_EQ(start.savedGameText(), lastText);
        }
        EXPECT_EQ(host.told, c.lastGameTells ? std::vector<std::string>{c.lastGameTells} : std::vector<std::string>{});

        host.told.clear();
        GameState& playing = nextStart();
        playing.newGame(11);
        playing.loadGame();
        EXPECT_EQ(playing.boardSize, c.loadGives);
        if (c.loadGives == 7) {
            EXPECT_EQ(playing.savedGameText(), ownText);
        }
        EXPECT_EQ(host.told, c.loadTells ? std::vector<std::string>{c.loadTells} : std::vector<std::string>{});

        // Reading never changes what the file holds.
        EXPECT_EQ(onDisk(GameSlot::LastGame), c.last.value_or(""));
        EXPECT_EQ(onDisk(GameSlot::OwnSave), c.own.value_or(""));
    }
}

TEST_F(SaveSlots, TheExitWritesTheLastGameAndLeavesTheSaveAlone) {
    game.newGame(5);
    game.saveGameCommand();
    const std::string saved = game.savedGameText();
    game.newGameCommand(CMD_NEW_GAME_3);
    slideRow();
    game.saveGame();  // the exit
    EXPECT_EQ(onDisk(GameSlot::LastGame), game.savedGameText());
    EXPECT_EQ(onDisk(GameSlot::OwnSave), saved);
    EXPECT_FALSE(game.moveMade) << "a game left at the exit is not abandoned";
}

TEST(SaveSlotKeys, EachPlayerHasTwoKeysOfTheirOwn) {
    EXPECT_EQ(savedGameKey("ANNA", GameSlot::LastGame), "ANNA/OldGameData");
    EXPECT_EQ(savedGameKey("ANNA", GameSlot::OwnSave), "ANNA/SavedGameData");
    EXPECT_EQ(savedGameKey("", GameSlot::OwnSave), "/SavedGameData");
}

} // namespace
} // namespace morvik
