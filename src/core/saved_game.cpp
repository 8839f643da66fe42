// The game in progress as one text value per player.
#include <algorithm>
#include <limits>
#include <sstream>

#include "core/saved_game.h"

#include "core/clock.h"
#include "core/game_state.h"
#include "core/new_game.h"

namespace morvik {

std::string savedGameKey(const std::string& playerName, GameSlot slot) {
    return playerName + (slot == GameSlot::OwnSave ? "/SavedGameData" : "/OldGameData");
}

namespace {

// The cell values of a board in ascending order; every board of one game has the same.
std::vector<int> sortedCells(const Matrix& board) {
    std::vector<int> cells;
    for (const auto& row : board.rows) cells.insert(cells.end(), row.begin(), row.end());
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Reads into a wide signed type first, so that -1 for an unsigned count is refused instead of
// wrapping to a huge number. On failure out keeps its value.
template <typename T>
bool readInRange(std::istream& in, T& out, long long low, long long high) {
    long long value = 0;
    if (!(in >> value) || value < low || value > high) return false;
    out = static_cast<T>(value);
    return true;
}

// "desc <size> <type> <seed> <level or ->": the game's description, kept only when it names the
// size and type the saved boards have.
std::optional<GameDesc> readDesc(std::istream& in, const SavedGame& game) {
    GameDesc desc;
    std::string level;
    if (!readInRange(in, desc.size, 0, 13) || !readInRange(in, desc.type, 0, ZEN) ||
        !readInRange(in, desc.seed, 0, std::numeric_limits<std::uint32_t>::max()) || !(in >> level))
        return std::nullopt;
    if (level != "-") {
        std::istringstream levelIn(level);
        std::uint32_t l = 0;
        if (!readInRange(levelIn, l, 0, 3) || !levelIn.eof()) return std::nullopt;
        desc.tournamentLevel = l;
    }
    if (desc.size != game.size || desc.type != game.type) return std::nullopt;
    return desc;
}

bool readMoves(std::istream& in, std::vector<Move>& moves) {
    std::size_t count = 0;
    if (!readInRange(in, count, 0, kSavedGameLimit)) return false;
    for (std::size_t i = 0; i < count; ++i) {
        std::string text;
        if (!(in >> text)) return false;
        const auto move = parseMove(text);
        if (!move) return false;
        moves.push_back(*move);
    }
    return true;
}

// "history", the board before the first move, then "<count> <moves>" to undo and to redo.
bool readHistory(std::istream& in, SavedGame& game) {
    game.historyBase.read(in);
    if (!in || game.historyBase.size() != game.size) return false;
    return readMoves(in, game.undoMoves) && readMoves(in, game.redoMoves);
}

// What follows the tournament: named parts, each optional. A part that cannot be read is left
// out with everything after it; the boards above are the game, and they load regardless.
void readExtras(std::istream& in, SavedGame& game) {
    std::string word;
    while (in >> word) {
        if (word == "desc") {
            game.desc = readDesc(in, game);
            if (!game.desc) return;
        } else if (word == "history") {
            if (!readHistory(in, game)) {
                game.undoMoves.clear();
                game.redoMoves.clear();
                return;
            }
        } else {
            return;  // a part of a later version
        }
    }
}

} // namespace

bool parseSavedGame(const std::string& text, SavedGame& game) {
    if (text.size() > kSavedGameLimit) return false;
    std::istringstream in(text);
    long size = 0;
    if (!(in >> size) || !Matrix::isBoardSize(size)) return false;
    game.size = static_cast<std::uint32_t>(size);

    const Matrix goal = goalBoard(game.size);
    const std::vector<int> pieces = sortedCells(goal);

    for (Matrix* board : {&game.goal, &game.current, &game.start}) {
        board->read(in);
        if (!in || board->size() != game.size || sortedCells(*board) != pieces) return false;
    }
    if (!(game.goal == goal)) return false;

    constexpr long long maxCount = std::numeric_limits<std::uint32_t>::max();
    if (!readInRange(in, game.seconds, 0, maxCount) || !readInRange(in, game.moves, 0, maxCount)) return false;
    if (!readInRange(in, game.type, 0, ZEN) || !isGameType(game.type)) return false;

    if (game.type == HIDDEN) {
        std::uint32_t count = 0;
        if (!readInRange(in, count, 0, size * size)) return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            Cell pos;
            if (!readInRange(in, pos.first, 0, size - 1) || !readInRange(in, pos.second, 0, size - 1)) return false;
            game.hidden.insert(pos);
        }
    }

    int active = 0;
    if (!readInRange(in, active, 0, 1)) return false;
    game.tournamentActive = active == 1;
    if (game.tournamentActive) {
        constexpr long long lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
        if (!(in >> game.tournamentKind) || game.tournamentKind.size() != 1) return false;
        if (!readInRange(in, game.level, 0, 3) || !readInRange(in, game.basicTotal, lo, hi) ||
            !readInRange(in, game.movesTotal, lo, hi) || !readInRange(in, game.timeTotal, lo, hi))
            return false;
    }
    readExtras(in, game);
    return true;
}

std::string GameState::savedGameText() const { return savedGameTextAt(secondsCount); }

std::string GameState::savedGameTextAt(std::uint32_t seconds) const {
    std::ostringstream out;
    out << boardSize << '\n';
    for (const Matrix* board : {&targetBoard, &currentBoard, &startBoard}) {
        out << board->size() << '\n';
        board->write(out);
        out << '\n';
    }
    out << seconds << '\n' << movesCount << '\n' << gameType << '\n';
    if (gameType == HIDDEN) {
        out << hiddenCells.size() << '\n';
        for (const Cell& pos : hiddenCells) out << pos.first << ' ' << pos.second << '\n';
    }
    out << (tournamentActive ? 1 : 0) << '\n';
    if (tournamentActive && tournament) {
        tournament->write(out);
        out << '\n';
    }
    if (gameDesc) {
        out << "desc " << gameDesc->size << ' ' << gameDesc->type << ' ' << gameDesc->seed << ' ';
        if (gameDesc->tournamentLevel)
            out << *gameDesc->tournamentLevel;
        else
            out << '-';
        out << '\n';
    }
    if (history.canUndo() || history.canRedo()) {
        // The latest moves only, so that the text stays far inside what is read back however
        // long a game runs: undo then stops where the kept moves begin.
        const auto& undo = history.undoEntries();
        const auto& redo = history.redoEntries();
        const std::size_t undoKept = std::min(undo.size(), kSavedMovesLimit);
        const std::size_t redoKept = std::min(redo.size(), kSavedMovesLimit);
        const auto firstKept = undo.end() - static_cast<std::ptrdiff_t>(undoKept);
        const Matrix& base = undoKept ? firstKept->before : currentBoard;
        out << "history\n" << base.size() << '\n';
        base.write(out);
        out << undoKept;
        for (auto e = firstKept; e != undo.end(); ++e) out << ' ' << moveText(e->move);
        out << '\n' << redoKept;
        for (auto e = redo.rbegin(); e != redo.rbegin() + static_cast<std::ptrdiff_t>(redoKept); ++e)
            out << ' ' << moveText(e->move);
        out << '\n';
    }
    return out.str();
}

// Clearing moveMade is what sets this apart from keepSavedGameCurrent, which writes the same text
// but leaves the flag alone.
bool GameState::saveGame() {
    const bool written = writeSavedGame();
    moveMade = false;
    return written;
}

bool GameState::saveOwnGame() {
    if (!config) return false;
    config->writeString(savedGameKey(playerName, GameSlot::OwnSave), savedGameText());
    moveMade = false;
    // Only the save command writes it: its failure is told every time.
    return flushStore(StoreWrite::SavedGame, true);
}

void GameState::saveGameCommand() {
    // A save that failed has its own message, every time it fails: the player who asked must
    // never be left believing the game is saved. It never shows as saved.
    if (saveOwnGame()) {
        savedConfirmedAtMs = clock().nowMs();
    } else {
        savedConfirmedAtMs.reset();
    }
    if (host) host->refreshMainWindow();
}

// The start counts and the end does not; a clock that went back hides the confirmation.
bool GameState::savedConfirmationShown(std::int64_t nowMs) const {
    return savedConfirmedAtMs && nowMs >= *savedConfirmedAtMs && nowMs - *savedConfirmedAtMs < kSavedConfirmationMs;
}

bool GameState::writeSavedGame() {
    if (!config) return false;
    config->writeString(savedGameKey(playerName, GameSlot::LastGame), savedGameText());
    const bool flushed = flushStore(StoreWrite::SavedGame);
    writtenChangeCount = changeCount;
    writtenGame = savedGameTextAt(0);
    writtenAtMs = clock().nowMs();
    return flushed;
}

// Sets the same marks as writeSavedGame without writing, so the present state counts as stored
// until it changes.
void GameState::markSavedGameCurrent() {
    writtenChangeCount = changeCount;
    writtenGame = savedGameTextAt(0);
    writtenAtMs = clock().nowMs();
}

void GameState::keepSavedGameCurrent() {
    // Unlike the save command this does not end the game: a new game after it still counts
    // the loss of the moves made.
    if (!config) return;
    const std::int64_t now = clock().nowMs();
    // Writes at most once a second; a clock that went back does not hold the write up.
    if (writtenAtMs && now - *writtenAtMs < 1000 && now >= *writtenAtMs) return;
    if (changeCount == writtenChangeCount) return;
    // The counter is the cheap test, the text the exact one: if the text is unchanged, only the
    // counter is brought up to date and the store is left alone.
    if (savedGameTextAt(0) == writtenGame) {
        writtenChangeCount = changeCount;
        return;
    }
    writeSavedGame();
}

bool GameState::flushStore(StoreWrite kind, bool playerAsked) {
    if (!config) return true;
    if (config->flush()) return true;
    if (playerAsked)
        host->tellPlayer(storeNotices.failedAsked(kind, config->location()));
    else if (const auto notice = storeNotices.failed(kind, config->location()))
        host->tellPlayer(*notice);
    return false;
}

void GameState::applySavedGame(const SavedGame& saved) {
    // The size's colours, pictures and fresh counters; the boards are the saved ones.
    newGame(freshGameDesc(clock(), saved.size, saved.type));
    gameDesc.reset();
    targetBoard = saved.goal;
    currentBoard = saved.current;
    startBoard = saved.start;
    secondsCount = saved.seconds;
    movesCount = saved.moves;
    if (gameType == HIDDEN) hiddenCells = saved.hidden;

    tournamentActive = saved.tournamentActive;
    if (tournamentActive) {
        if (saved.tournamentKind == "l")
            tournament = std::make_unique<SameLevelTournament>(boardSize);
        else
            tournament = std::make_unique<SameDifficultyTournament>(static_cast<GameType>(gameType));
        tournament->currentLevel = std::min<std::uint32_t>(saved.level, static_cast<std::uint32_t>(tournament->levels.size() - 1));
        tournament->basicTotal = saved.basicTotal;
        tournament->movesTotal = saved.movesTotal;
        tournament->timeTotal = saved.timeTotal;
    } else {
        tournament.reset();
    }
    rebuildColourGroups();
    gameDesc = saved.desc;
    // A history that does not lead to the saved board is left out: the game loads without it.
    if (!history.rebuild(saved.historyBase, saved.undoMoves, saved.redoMoves, currentBoard, colourGroups)) history.clear();
}

} // namespace morvik
