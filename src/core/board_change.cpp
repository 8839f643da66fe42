// The changes of the board: new games of every kind, restart, load, undo and redo. Each goes
// through beginBoardChange and finishBoardChange, so no sender has to remember the rules that
// follow a changed board.
#include <map>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/saved_game.h"

namespace morvik {

void GameState::abandonGame() {
    if (moveMade) {
        logGame(false, 0);
        recordLoss();
    }
    moveMade = false;
}

void GameState::beginBoardChange(bool abandonsGame) {
    // Counted before anything else changes: the loss belongs to the game (and the tournament)
    // that was being played.
    if (abandonsGame) abandonGame();
    // A hint plans for the board it was made on.
    host->endHint();
    wonFlag = false;
    recordsBroken.reset();
}

void GameState::finishBoardChange(std::uint32_t sizeBefore, bool playersMove) {
    flashCount = 0;
    if (panelMode == PANEL_HINT || panelMode == PANEL_BONUS) panelMode = PANEL_GAME;
    if (boardSize != sizeBefore) host->rebuildLayout();
    // The player's own moves through the history may finish a line (its effect plays); any
    // other change shows the new board's figures without effects.
    evaluate(!playersMove);
    host->refreshMainWindow();
}

void GameState::endTournament() {
    countChange();
    tournamentActive = false;
    tournamentFinished = false;
    tournament.reset();
}

void GameState::startNewGameOf(std::uint32_t size) {
    abandonGame();
    const bool inTournament = tournamentActive && tournament;
    const GameDesc desc = inTournament
                              ? freshGameDesc(clock(), tournament->currentSize(), tournament->currentType(), tournamentLevel())
                              : freshGameDesc(clock(), size, gameType);
    if (inTournament) tournamentFinished = false;
    const std::uint32_t sizeBefore = boardSize;
    beginBoardChange(true);
    newGame(desc);
    hintTimer.start(desc.size + 3, clock().nowMs());
    finishBoardChange(sizeBefore, false);
}

std::uint32_t GameState::sizeOfNewGameCommand(int id) {
    static const std::map<int, std::uint32_t> bySize = {
        {CMD_NEW_GAME_3, 3}, {CMD_NEW_GAME_5, 5}, {CMD_NEW_GAME_7, 7}, {CMD_NEW_GAME_11, 11}, {CMD_NEW_GAME_13, 13},
        {3, 3}, {5, 5}, {7, 7}, {11, 11}, {13, 13}};
    const auto it = bySize.find(id);
    return it == bySize.end() ? 0 : it->second;
}

void GameState::newGameCommand(int id) {
    const std::uint32_t size = sizeOfNewGameCommand(id);
    if (size == 0) return;
    // A tournament plays its own sizes: asking for another ends it, as choosing a type does.
    if (tournamentActive && tournament && size != tournament->currentSize()) {
        abandonGame();
        endTournament();
    }
    startNewGameOf(size);
}

void GameState::startNextGame() { startNewGameOf(boardSize ? boardSize : 3); }

bool GameState::nextGameAfterWin() {
    if (!wonFlag) return false;
    startNextGame();
    return true;
}

void GameState::chooseGameType(int typeCommand) {
    abandonGame();
    endTournament();
    const std::uint32_t sizeBefore = boardSize;
    if (boardSize == 0) boardSize = 3;
    beginBoardChange(true);
    setGameType(typeCommand);
    hintTimer.start(boardSize + 3, clock().nowMs());
    finishBoardChange(sizeBefore, false);
}

void GameState::startTournament() {
    abandonGame();
    tournament = std::make_unique<SameLevelTournament>(boardSize ? boardSize : 3);
    tournamentActive = true;
    startNewGameOf(tournament->currentSize());
}

void GameState::restart() {
    beginBoardChange(false);
    lastSecondClock = clock().nowMs();
    secondsCount = 0;
    movesCount = 0;
    currentBoard = startBoard;
    loadColours();
    history.clear();
    finishBoardChange(boardSize, false);
}

void GameState::undo() {
    if (!history.canUndo()) return;
    beginBoardChange(false);
    currentBoard = history.undo()->before;
    if (!history.canUndo()) moveMade = restoredWithMoves;
    finishBoardChange(boardSize, true);
}

void GameState::redo() {
    if (!history.canRedo()) return;
    beginBoardChange(false);
    moveMade = true;
    currentBoard = history.redo()->after;
    finishBoardChange(boardSize, true);
}

void GameState::loadGame() {
    std::string text;
    // Without an own save, Load reads the last game, as it did while there was one slot: a
    // settings file from before the own save had a key of its own still loads its game.
    if (!config || !config->readString(savedGameKey(playerName, GameSlot::OwnSave), text)) return continueLastGame();
    if (loadGameText(text)) return;
    // The damaged save stays as it is, and so does the game in play: Load gave nothing to play.
    host->tellPlayer(kUnreadableOwnSaveNotice);
}

void GameState::continueLastGame() {
    std::string text;
    const bool found = config && config->readString(savedGameKey(playerName, GameSlot::LastGame), text);
    if (found && loadGameText(text)) return;
    // A missing saved game starts afresh; one that cannot be read does too, and the player who
    // asked for it learns why the board is not the one left.
    if (found && text.size() > kSavedGameLimit)
        host->tellPlayer(tooLargeSavedGameNotice(text.size(), config->location()));
    else if (found)
        host->tellPlayer(kUnreadableSavedGameNotice);
    abandonGame();
    endTournament();
    startNewGameOf(3);
}

void GameState::playGame(const GameDesc& desc) {
    abandonGame();
    endTournament();
    GameDesc single = desc;
    single.tournamentLevel.reset();
    const std::uint32_t sizeBefore = boardSize;
    beginBoardChange(true);
    newGame(single);
    hintTimer.start(single.size + 3, clock().nowMs());
    finishBoardChange(sizeBefore, false);
}

bool GameState::loadGameText(const std::string& text) {
    SavedGame saved;
    if (!parseSavedGame(text, saved)) return false;
    abandonGame();
    const std::uint32_t sizeBefore = boardSize;
    beginBoardChange(true);
    applySavedGame(saved);
    finishBoardChange(sizeBefore, false);
    // A game brought back with moves in it is a game being played, as it was when it was
    // left: giving it up counts as a loss, as it does for a fresh game after its first move.
    restoredWithMoves = movesCount > 0 && !solved;
    moveMade = restoredWithMoves;
    // A game read back as the store holds it has nothing new to write until it changes.
    std::string stored;
    if (config && config->readString(savedGameKey(playerName, GameSlot::LastGame), stored) && stored == text)
        markSavedGameCurrent();
    // The game is saved at every exit, also right after a win: such a game comes back won,
    // without the win being counted a second time.
    if (solved) {
        wonFlag = true;
        completion = 1.0;
    }
    return true;
}

} // namespace morvik
