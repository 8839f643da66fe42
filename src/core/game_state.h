#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/animation.h"
#include "core/colour.h"
#include "core/game_type.h"
#include "core/host.h"
#include "core/matrix.h"
#include "core/random.h"
#include "core/settings_store.h"
#include "core/tournament.h"

namespace morvik {

// The input phase of the board (set by the board input, read by the board canvas).
enum GamePhase : std::int32_t { DragBlocked = 0, Idle = 1, LineDrag = 2, BoardDrag = 3, PathMove = 5, Swap = 6 };

// A delay measured from a start time; fired once it has been noticed to have run out.
struct DelayTimer {
    double delaySeconds = 0;
    std::int64_t startClock = 0;
    bool fired = true;
    void start(double seconds);
};

// Loads the numbered cell pictures of a size folder. The drawing layer implements it: images
// are not part of the rules.
class CellPictureLoader {
public:
    virtual ~CellPictureLoader() = default;
    virtual void clear() = 0;
    // Decodes the file and keeps it; false when it is not a valid image.
    virtual bool append(const std::string& path) = 0;
};

using Cell = std::pair<int, int>;  // (row, column)

// Command ids the rules refer to.
enum CommandId : int {
    ID_SAVE_GAME = 2000, ID_LOAD_GAME = 2001, ID_RESTART = 2002, ID_ALT_VIEW = 2003, ID_UNDO = 2004,
    ID_REDO = 2005, ID_QUIT = 2006, ID_NEW_GAME_3 = 2008, ID_NEW_GAME_5 = 2009, ID_NEW_GAME_7 = 2010,
    ID_NEW_GAME_11 = 2011, ID_NEW_GAME_13 = 2012, ID_HELP_CONTENTS = 2014, ID_ABOUT = 2017,
    ID_TYPE_BASIC = 2021, ID_TYPE_FIXED = 2022, ID_TYPE_HIDDEN = 2023, ID_TYPE_ZEN = 2024,
};

constexpr int BTN_HINT = 10145;

// The whole state of the game and its rules: boards, counters, history, evaluation,
// statistics, saved game, tournament and board animations. The application object derives
// from it; tests make it directly.
class GameState {
public:
    GameState();
    virtual ~GameState();

    // ---- new game ----
    void newGame(std::uint32_t size);
    void setupHidden();
    void setupZen();
    void restart();
    void setGameType(int id);
    void newGameCommand(int id);
    std::string gameName() const;
    std::string dataPath(bool common) const;
    void fillScoreTables();

    // ---- colours and pictures ----
    void loadColours();
    int loadCellPictures();
    Colour colourFor(int value) const;

    // ---- history, evaluation, clock ----
    void pushUndo();
    void undo();
    void redo();
    bool evaluate(bool checkOnly);
    void frameUpdate(int hoverRow, int hoverCol);
    void checkHintTimer();

    // ---- statistics and saved game ----
    std::string statisticsPrefix() const;
    void recordWin(std::int32_t total);
    void recordLoss();
    void resetStatistics();
    std::string savedGameText() const;
    void saveGame();
    void loadGame();
    // Restores a game from saved-game text; false (nothing changed) when the text is malformed.
    bool loadGameText(const std::string& text);

    // ---- board animations ----
    void startLineCompletionEffect();
    void advanceAnimations(int hoverRow, int hoverCol);
    // The cell value whose picture the free cell shows now, or -1 for its own picture.
    int centrePicture();
    CellAnimation& cellAnimationAt(int row, int col);

    // ---- the outside world ----
    Host* host;
    SettingsStore* config = nullptr;
    CellPictureLoader* cellPictureLoader = nullptr;
    Random random;

    // ---- fields ----
    Matrix targetBoard, startBoard, pressSnapshot, currentBoard;
    std::uint32_t boardSize = 0;
    std::vector<std::vector<CellAnimation>> cellAnimations;
    GroupAnimation groupAnimation;
    std::vector<Colour> colourTable;
    std::map<std::uint32_t, double> movesPar, timePar;
    std::map<std::int32_t, double> typeMultiplier;
    std::list<Matrix> undoList, redoList;
    std::uint32_t secondsCount = 0, movesCount = 0, points = 0;
    std::int32_t basicPoints = 0, timeBonus = 0, movesBonus = 0;
    std::int64_t lastSecondClock = 0;
    std::unique_ptr<Tournament> tournament;
    bool tournamentActive = false, tournamentFinished = false;
    // The press as first recorded by the board input, and the axis its drag has chosen.
    int pressX = 0, pressY = 0, pressRow = 0, pressCol = 0;
    bool dragHorizontal = false, dragVertical = false;
    std::vector<std::vector<Cell>> colourGroups;
    std::vector<bool> groupComplete;
    std::vector<int> unmatchedValues;
    std::map<int, Colour> groupColours;
    bool altCellView = false;
    bool moveMade = false;
    bool useShapedWindow = false, musicOn = true, soundsOn = true, fullScreenOn = false, hintOn = false;
    std::int32_t meanSpeed;
    bool glReady = false;
    bool solved = false;
    double completion = 0;
    bool wonFlag = false;
    GamePhase phase = Idle;
    std::int32_t gameType = BASIC;
    std::set<Cell> hiddenCells;
    std::string playerName;
    DelayTimer hintTimer;
    std::string tempPath, setupFile;
    std::int32_t panelMode = 1;

private:
    bool shapeTest();
    bool colourTest();
    void processWin();
    void rebuildColourGroups();
    void shuffleStart(std::uint32_t size);
    void sound(SoundId id);
    NullHost nullHost;
};

} // namespace morvik
