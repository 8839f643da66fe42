#include "core/game_state.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/clock.h"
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
    movesPar = {{3, 2.4}, {5, 30}, {7, 84}, {11, 330}, {13, 546}};
    timePar = {{3, 2.4}, {5, 90}, {7, 168}, {11, 825}, {13, 1638}};
    typeMultiplier = {{BASIC, 10}, {FIXED, 15.1}, {HIDDEN, 12}, {ZEN, 10}};
}

std::string GameState::dataPath(bool common) const {
    if (common) return tempPath + "/";
    return tempPath + "/MV" + std::to_string(boardSize) + "/";
}

std::string GameState::gameName() const {
    if (tournamentActive && tournament) return tournament->name();
    return "MV" + std::to_string(boardSize) + "/" + gameTypeName(gameType) + "/";
}

// ---------------------------------------------------------------- new game

void GameState::rebuildColourGroups() {
    colourGroups.clear();
    const int n = static_cast<int>(targetBoard.size());
    for (int v = 1; v <= n + 1; ++v) {
        std::vector<Cell> cells;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (targetBoard.rows[r][c] == v) cells.emplace_back(r, c);
        colourGroups.push_back(std::move(cells));
    }
}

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
    glReady = false;
    solved = false;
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
    for (int i = 0; i + 1 < n; ++i) {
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
    evaluate(true);
}

void GameState::restart() {
    lastSecondClock = clock().nowMs();
    secondsCount = 0;
    movesCount = 0;
    currentBoard = startBoard;
    loadColours();
    undoList.clear();
    host->refreshMainWindow();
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

void GameState::newGameCommand(int id) {
    static const std::map<int, std::uint32_t> bySize = {
        {ID_NEW_GAME_3, 3}, {ID_NEW_GAME_5, 5}, {ID_NEW_GAME_7, 7}, {ID_NEW_GAME_11, 11}, {ID_NEW_GAME_13, 13},
        {3, 3}, {5, 5}, {7, 7}, {11, 11}, {13, 13}};
    const auto it = bySize.find(id);
    if (it == bySize.end()) return;
    std::uint32_t size = it->second;
    if (tournamentActive && tournament) {
        size = tournament->currentSize();
        tournamentFinished = false;
    }
    if (moveMade) recordLoss();
    const std::uint32_t oldSize = boardSize;
    moveMade = false;
    newGame(size);
    if (tournamentActive && tournament) setGameType(tournament->currentType());
    hintTimer.start(size + 3);
    if (size != oldSize) {
        host->rebuildLayout();
        evaluate(false);
        host->refreshMainWindow();
    }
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
    if (cellPictureLoader) cellPictureLoader->clear();
    for (int k = 1;; ++k) {
        const std::string path = resolvePath(dataPath(false) + std::to_string(k) + ".png");
        if (!cellPictureLoader || !std::ifstream(path) || !cellPictureLoader->append(path)) return k;
    }
}

Colour GameState::colourFor(int value) const {
    if (colourTable.empty()) return Colour{};
    return colourTable[static_cast<unsigned>(value) % colourTable.size()];
}

// ---------------------------------------------------------------- history

void GameState::pushUndo() {
    undoList.push_back(pressSnapshot);
    redoList.clear();
}

void GameState::undo() {
    if (undoList.empty()) return;
    redoList.push_back(currentBoard);
    currentBoard = undoList.back();
    undoList.pop_back();
    if (undoList.empty()) moveMade = false;
    evaluate(false);
    host->refreshMainWindow();
}

void GameState::redo() {
    if (redoList.empty()) return;
    undoList.push_back(currentBoard);
    moveMade = true;
    currentBoard = redoList.back();
    redoList.pop_back();
    evaluate(false);
}

// ---------------------------------------------------------------- evaluation

bool GameState::shapeTest() {
    const int n = static_cast<int>(currentBoard.size());
    int zr = 0, zc = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (currentBoard.rows[r][c] == 0) {
                zr = r;
                zc = c;
            }
    const int dr = zr - n / 2, dc = zc - n / 2;
    auto shifted = [&](const Cell& pos) { return currentBoard.cell(pos.first + dr + n, pos.second + dc + n); };

    long equalPairs = 0, allPairs = 0;
    for (const auto& line : colourGroups)
        for (std::size_t i = 0; i < line.size(); ++i)
            for (std::size_t j = i + 1; j < line.size(); ++j) {
                ++allPairs;
                if (shifted(line[i]) == shifted(line[j])) ++equalPairs;
            }
    completion = allPairs ? double(equalPairs) / double(allPairs) : 0.0;

    groupColours.clear();
    int complete = 0;
    for (std::size_t g = 0; g < colourGroups.size(); ++g) {
        const auto& line = colourGroups[g];
        bool same = !line.empty();
        for (std::size_t i = 1; same && i < line.size(); ++i) same = shifted(line[i]) == shifted(line[0]);
        groupComplete[g] = same;
        if (same) {
            ++complete;
            groupColours[shifted(line[0])] = colourFor(targetBoard.cell(line[0].first, line[0].second));
        }
    }
    unmatchedValues.clear();
    for (int v = 1; v <= n + 1; ++v)
        if (!groupColours.count(v)) unmatchedValues.push_back(v);
    points = static_cast<std::uint32_t>(n * complete);
    solved = complete == static_cast<int>(colourGroups.size()) && gameType != ZEN;
    return solved;
}

bool GameState::colourTest() {
    groupColours.clear();
    const Matrix centred = currentBoard.centredCopy();
    const int n = static_cast<int>(currentBoard.size());
    int count = 0;
    for (std::size_t g = 0; g < colourGroups.size(); ++g) {
        groupComplete[g] = false;
        if (colourGroups[g].empty()) continue;
        const Cell first = colourGroups[g].front();
        const int goal = targetBoard.cell(first.first, first.second);
        if (goal == centred.cell(first.first, first.second)) {
            groupComplete[g] = true;
            ++count;
            groupColours[goal] = colourFor(goal);
        }
    }
    points = static_cast<std::uint32_t>(count);
    completion = double(count) / double(n + 1);
    solved = count == n + 1;
    return solved;
}

bool GameState::evaluate(bool checkOnly) {
    if (useShapedWindow && host->mainWindowExists()) wonFlag = false;
    const auto before = std::count(groupComplete.begin(), groupComplete.end(), true);
    const bool won = gameType == ZEN ? colourTest() : shapeTest();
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

    auto lookup = [](const auto& table, auto key) {
        const auto it = table.find(key);
        return it == table.end() ? 0.0 : it->second;
    };
    const double T = std::trunc(lookup(movesPar, boardSize) / std::max<std::uint32_t>(movesCount, 1) * 0.5 * points);
    const double M = std::trunc(lookup(timePar, boardSize) / (secondsCount > 0 ? secondsCount : 1) * 0.5 * points);
    const double k = lookup(typeMultiplier, gameType);

    basicPoints = static_cast<std::int32_t>(std::trunc(points * k));
    timeBonus = static_cast<std::int32_t>(std::trunc(M * k));
    movesBonus = static_cast<std::int32_t>(std::trunc(T * k));

    Tournament* tour = tournamentActive ? tournament.get() : nullptr;
    if (tour) {
        tour->basicTotal = static_cast<std::int32_t>(std::trunc(points * k + tour->basicTotal));
        tour->movesTotal = static_cast<std::int32_t>(std::trunc(T * k + tour->movesTotal));
        tour->timeTotal = static_cast<std::int32_t>(std::trunc(M * k + tour->timeTotal));
    }
    sound(SoundId::Win);
    wonFlag = true;
    panelMode = 4;

    auto total = static_cast<std::uint32_t>(std::trunc((points + M + T) * k));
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
    host->refreshMainWindow();
}

void GameState::checkHintTimer() {
    if (hintTimer.fired) return;
    if (double(clock().nowMs() - hintTimer.startClock) / 1000.0 > hintTimer.delaySeconds) {
        hintTimer.fired = true;
        if ((panelMode == 1 || panelMode == 128) && hintOn && !host->hintBusy()) host->queuePanelCommand(BTN_HINT);
    }
}

} // namespace morvik
