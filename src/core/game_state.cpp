#include "core/game_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/clock.h"
#include "core/evaluation.h"
#include "core/file_lookup.h"
#include "core/new_game.h"
#include "core/text_file.h"

namespace morvik {

void DelayTimer::start(double seconds, std::int64_t nowMs) {
    delaySeconds = seconds;
    startClock = nowMs;
    fired = false;
}

GameState::GameState(const Clock& clock)
    : timeSource(&clock),
      host(&nullHost),
      groupAnimation(clock.nowMs()),
      // The historical default of "MeanSpeed": the bytes 100, 50, 1, 200 in memory order.
      meanSpeed(static_cast<std::int32_t>(0xC8013264u)) {}

GameState::~GameState() = default;

void GameState::sound(SoundId id) {
    if (switches.sounds) host->playSound(id);
}

void GameState::fillScoreTables() {
    ScoreTables t = standardScoreTables();
    movesPar = std::move(t.movesPar);
    timePar = std::move(t.timePar);
    typeMultiplier = std::move(t.typeMultiplier);
}

std::string GameState::dataPath(bool common) const {
    if (common) return tempPath + "/";
    return sizeDataPath(boardSize);
}

std::string GameState::sizeDataPath(std::uint32_t size) const { return tempPath + "/MV" + std::to_string(size) + "/"; }

std::string GameState::gameName() const {
    if (tournamentActive && tournament) return tournament->name();
    return "MV" + std::to_string(boardSize) + "/" + gameTypeName(gameType) + "/";
}

// ---------------------------------------------------------------- new game

void GameState::rebuildColourGroups() { colourGroups = colourGroupsOf(targetBoard); }

void GameState::newGame(const GameDesc& desc) {
    countChange();
    solved = false;
    restoredWithMoves = false;
    hintTimer.start(desc.size, clock().nowMs());
    history.clear();
    boardSize = desc.size;
    gameType = desc.type;
    gameDesc = desc;
    loadColours();
    loadCellPictures();

    GameStart made = morvik::newGame(desc);
    targetBoard = std::move(made.goal);
    rebuildColourGroups();
    groupComplete.assign(desc.size + 1, false);
    unmatchedValues.clear();
    groupColours.clear();
    // Restart brings back this board; in ZEN its relabelled colours are the ones ZEN moves,
    // hints and the evaluation work with.
    startBoard = std::move(made.start);
    currentBoard = startBoard;
    hiddenCells = std::move(made.hidden);
    evaluate(true);

    cellAnimations.assign(desc.size, std::vector<CellAnimation>(desc.size, CellAnimation(clock().nowMs())));
    secondsCount = 0;
    movesCount = 0;
    lastSecondClock = clock().nowMs();
}

void GameState::newGame(std::uint32_t size) { newGame(freshGameDesc(clock(), size, gameType, tournamentLevel())); }

std::optional<std::uint32_t> GameState::tournamentLevel() const {
    if (tournamentActive && tournament) return tournament->currentLevel;
    return std::nullopt;
}

void GameState::setGameType(int id) {
    static const std::map<int, GameType> byCommand = {
        {CMD_TYPE_BASIC, BASIC}, {CMD_TYPE_FIXED, FIXED}, {CMD_TYPE_HIDDEN, HIDDEN}, {CMD_TYPE_ZEN, ZEN}};
    const auto it = byCommand.find(id);
    newGame(freshGameDesc(clock(), boardSize, it != byCommand.end() ? it->second : id, tournamentLevel()));
    host->refreshMainWindow();
}

// ---------------------------------------------------------------- colours

void GameState::loadColours() {
    colourTable.clear();
    const std::string path = resolvePath(dataPath(false) + "boje.dat");
    std::string text;
    const TextFileRead read = readTextFile(path, text);
    if (read == TextFileRead::Read) {
        std::istringstream in(text);
        colourTable = readColourFile(in);
    } else if (const std::string problem = textFileProblem(path, read); !problem.empty()) {
        std::fprintf(stderr, "morvik: %s; the built-in colours stand in\n", problem.c_str());
    }
    if (colourTable.size() >= boardSize + 2) return;
    colourTable = builtInColours(boardSize);
}

int GameState::loadCellPictures() {
    if (!cellPictureLoader) return 1;
    cellPictureLoader->clear();
    const std::vector<std::string> files = cellPictureFiles(dataPath(false));
    for (std::size_t k = 0; k < files.size(); ++k)
        if (!cellPictureLoader->append(files[k])) return static_cast<int>(k) + 1;
    return static_cast<int>(files.size()) + 1;
}

Colour GameState::colourFor(int value) const { return colourIn(colourTable, value); }

// ---------------------------------------------------------------- evaluation

bool GameState::evaluate(bool checkOnly) {
    // Every board change and every move ends here.
    countChange();
    // The win ends with a board change only (beginBoardChange): a won board accepts no move,
    // so nothing else can undo the win.
    const auto before = std::count(groupComplete.begin(), groupComplete.end(), true);
    Evaluation e = evaluateBoard(currentBoard, targetBoard, colourGroups, colourTable, gameType);
    groupComplete = std::move(e.groupComplete);
    groupColours = std::move(e.groupColours);
    unmatchedValues = std::move(e.unmatchedValues);
    points = e.points;
    completion = e.completion;
    solved = e.solved;
    const bool won = solved;
    if (checkOnly) return won;
    const auto after = std::count(groupComplete.begin(), groupComplete.end(), true);
    if (before < after) startLineCompletionEffect();
    if (won) processWin();
    return points != 0;
}

void GameState::processWin() {
    history.clear();
    host->refreshMainWindow();
    host->updateMainWindow();
    completion = 1.0;
    moveMade = false;
    restoredWithMoves = false;

    const WinScore score = scoreWin(ScoreTables{movesPar, timePar, typeMultiplier}, boardSize, gameType, points,
                                    movesCount, secondsCount);
    basicPoints = score.basicPoints;
    timeBonus = score.timeBonus;
    movesBonus = score.movesBonus;

    Tournament* tour = tournamentActive ? tournament.get() : nullptr;
    if (tour) {
        tour->basicTotal += score.basicPoints;
        tour->movesTotal += score.movesBonus;
        tour->timeTotal += score.timeBonus;
    }
    sound(SoundId::Win);
    wonFlag = true;
    host->gameWon();

    std::uint32_t total = score.total;
    if (tour && tour->onLastLevel()) {
        total = static_cast<std::uint32_t>(tour->basicTotal + tour->timeTotal + tour->movesTotal);
        tournamentFinished = true;
    }
    // Every level is a game of its size and type for the history and the records; the
    // statistics count the whole tournament once, at its end.
    recordsBroken = logGame(true, static_cast<std::int32_t>(score.total));
    if (!tour || tour->onLastLevel()) recordWin(static_cast<std::int32_t>(total));
    else flushStore(StoreWrite::Statistics);

    if (tour) {
        basicPoints = tour->basicTotal;
        timeBonus = tour->timeTotal;
        movesBonus = tour->movesTotal;
        try {
            tour->advance();
        } catch (const Tournament::TourEnded&) {
            tour->currentLevel = 0;
            tour->basicTotal = tour->movesTotal = tour->timeTotal = 0;
        }
    }
}

// ---------------------------------------------------------------- per frame

void GameState::frameUpdate(int hoverRow, int hoverCol) {
    if (switches.music && !host->musicPlaying()) host->startMusic();
    checkHintTimer();
    const std::int64_t now = clock().nowMs();
    const bool secondCounted = movesCount != 0 && !solved && now - lastSecondClock > 1000;
    if (secondCounted) {
        secondsCount += 1;
        lastSecondClock = now;
    }
    advanceAnimations(hoverRow, hoverCol);
    keepSavedGameCurrent();
    // Of what moves with time, only the game clock shows outside the board (whose canvas sees
    // its own animations): a counted second is told as a change, a frame without one is not.
    if (secondCounted) host->refreshMainWindow();
}

void GameState::checkHintTimer() {
    if (hintTimer.fired) return;
    if (double(clock().nowMs() - hintTimer.startClock) / 1000.0 > hintTimer.delaySeconds) {
        hintTimer.fired = true;
        if (showsGame(panelMode) && switches.autoHint && !host->hintBusy()) host->queueCommand(CMD_HINT);
    }
}

} // namespace morvik
