#include "core/game_state.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/clock.h"
#include "core/evaluation.h"
#include "core/file_lookup.h"

namespace morvik {

void DelayTimer::start(double seconds) {
    delaySeconds = seconds;
    startClock = clock().nowMs();
    fired = false;
}

GameState::GameState()
    : host(&nullHost),
      // The historical default of "MeanSpeed": the bytes 100, 50, 1, 200 in memory order.
      meanSpeed(static_cast<std::int32_t>(0xC8013264u)) {}

GameState::~GameState() = default;

void GameState::sound(SoundId id) {
    if (soundsOn) host->playSound(id);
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

void GameState::shuffleStart(std::uint32_t size) {
    const int n = static_cast<int>(size);
    for (std::uint32_t i = 0; i < size; ++i) {
        const int row = random.next() % n;
        const int col = random.next() % n;
        startBoard.rotateRow(random.next() % n + 1, row);
        startBoard.rotateColumn(random.next() % n + 1, col);
    }
}

void GameState::newGame(std::uint32_t size) {
    countChange();
    glReady = false;
    solved = false;
    restoredWithMoves = false;
    hintTimer.start(size);
    undoList.clear();
    redoList.clear();
    boardSize = size;
    loadColours();
    loadCellPictures();
    setupHidden();

    targetBoard = Matrix(size);
    targetBoard.fillPattern();
    for (auto& row : targetBoard.rows)
        for (int& v : row) v += 1;
    targetBoard.rows[size / 2][size / 2] = 0;

    rebuildColourGroups();
    groupComplete.assign(size + 1, false);
    unmatchedValues.clear();
    groupColours.clear();

    startBoard = targetBoard;
    random.seed(static_cast<std::uint32_t>(clock().nowSeconds()));
    // The shuffle goes on from where it is until the start is not already solved.
    do {
        shuffleStart(size);
        currentBoard = startBoard;
    } while (evaluate(true));

    setupZen();
    cellAnimations.assign(size, std::vector<CellAnimation>(size));
    secondsCount = 0;
    movesCount = 0;
    lastSecondClock = clock().nowMs();
}

void GameState::setupHidden() {
    hiddenCells.clear();
    if (gameType != HIDDEN) return;
    const int n = static_cast<int>(boardSize);
    const Cell centre{n / 2, n / 2};
    for (std::uint32_t i = 0; i < hiddenPlaceCount(boardSize); ++i) {
        Cell pos;
        do {
            pos.first = random.next() % n;
            pos.second = random.next() % n;
        } while (pos == centre || hiddenCells.count(pos));
        hiddenCells.insert(pos);
    }
}

void GameState::setupZen() {
    if (gameType != ZEN) return;
    const int n = static_cast<int>(boardSize);
    const int groups = n + 1;
    do {
        currentBoard = targetBoard;
        std::vector<int> order;
        for (int g = 1; g <= groups; ++g) order.push_back(g);
        for (int i = 0; i < 10 * n; ++i) {
            const int j = static_cast<int>(random.next() * (1.0 / 32768.0) * (groups - 2));
            const int picked = order[j];
            order.erase(order.begin() + j);
            order.push_back(picked);
        }
        for (int g = 0; g < groups; ++g)
            for (const Cell& cell : colourGroups[g]) currentBoard.rows[cell.first][cell.second] = order[g];
    } while (currentBoard == targetBoard);

    const int a = random.next() % n;
    const int c = random.next() % n;
    currentBoard.rotateAllColumns(a - 1);
    currentBoard.rotateAllRows(c - 1);
    // Restart brings back this board: the relabelled colours are the ones ZEN moves, hints
    // and the evaluation work with.
    startBoard = currentBoard;
    evaluate(true);
}

void GameState::setGameType(int id) {
    static const std::map<int, GameType> byCommand = {
        {ID_TYPE_BASIC, BASIC}, {ID_TYPE_FIXED, FIXED}, {ID_TYPE_HIDDEN, HIDDEN}, {ID_TYPE_ZEN, ZEN}};
    const auto it = byCommand.find(id);
    gameType = it != byCommand.end() ? it->second : id;
    newGame(boardSize);
    setupHidden();
    setupZen();
    host->refreshMainWindow();
}

// ---------------------------------------------------------------- colours

void GameState::loadColours() {
    colourTable.clear();
    std::ifstream file(resolvePath(dataPath(false) + "boje.dat"));
    if (file) colourTable = readColourFile(file);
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

// ---------------------------------------------------------------- history

void GameState::pushUndo() {
    countChange();
    undoList.push_back(pressSnapshot);
    redoList.clear();
}

// ---------------------------------------------------------------- evaluation

bool GameState::evaluate(bool checkOnly) {
    // Every board change and every move ends here.
    countChange();
    if (host->mainWindowExists()) wonFlag = false;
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
    undoList.clear();
    redoList.clear();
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
    panelMode = PANEL_BONUS;

    std::uint32_t total = score.total;
    if (tour && tour->onLastLevel()) {
        total = static_cast<std::uint32_t>(tour->basicTotal + tour->timeTotal + tour->movesTotal);
        tournamentFinished = true;
    }
    if (!tour || tour->onLastLevel()) recordWin(static_cast<std::int32_t>(total));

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
    if (musicOn && !host->musicPlaying()) host->startMusic();
    checkHintTimer();
    const std::int64_t now = clock().nowMs();
    if (movesCount != 0 && !solved && now - lastSecondClock > 1000) {
        secondsCount += 1;
        lastSecondClock = now;
    }
    advanceAnimations(hoverRow, hoverCol);
    keepSavedGameCurrent();
    host->refreshMainWindow();
}

void GameState::checkHintTimer() {
    if (hintTimer.fired) return;
    if (double(clock().nowMs() - hintTimer.startClock) / 1000.0 > hintTimer.delaySeconds) {
        hintTimer.fired = true;
        if (showsGame(panelMode) && hintOn && !host->hintBusy()) host->queuePanelCommand(BTN_HINT);
    }
}

} // namespace morvik
