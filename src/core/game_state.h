#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/animation.h"
#include "core/cell_picture_loader.h"
#include "core/clock.h"
#include "core/colour.h"
#include "core/commands.h"
#include "core/evaluation.h"
#include "core/game_desc.h"
#include "core/game_phase.h"
#include "core/game_type.h"
#include "core/host.h"
#include "core/matrix.h"
#include "core/move_history.h"
#include "core/panel_mode.h"
#include "core/records.h"
#include "core/second_click.h"
#include "core/settings_store.h"
#include "core/settings_table.h"
#include "core/store_notices.h"
#include "core/tournament.h"

namespace morvik {

struct SavedGame;

// A delay measured from a start time; fired once it has been noticed to have run out.
struct DelayTimer {
    double delaySeconds = 0;
    std::int64_t startClock = 0;
    bool fired = true;
    void start(double seconds, std::int64_t nowMs);
};

// The whole state of the game and its rules: boards, counters, history, evaluation,
// statistics, saved game, tournament and board animations. The application object derives
// from it; tests make it directly.
class GameState {
public:
    // `clock` is where this game reads time (durations, animations, the seed of a fresh game);
    // it must outlive the state.
    explicit GameState(const Clock& clock = systemClock());
    virtual ~GameState();

    const Clock& clock() const { return *timeSource; }
    // The application's MORVIK_SEED clock replaces the system's at start-up; its milliseconds
    // are the system's, so what was measured before goes on.
    void useClock(const Clock& clock) { timeSource = &clock; }

    // ---- changes of the board ----
    // Every sender (buttons, panels, menu, keys, the chooser, the click after a win) changes
    // the board through one of these, and each ends with finishBoardChange, so the rules that
    // follow a changed board are applied once: the hint ends, a new size is laid out, the win
    // flash is reset, the board is evaluated and a game abandoned with moves counts as a loss.
    //
    // A new game of a size (the id of a new-game command, or the size itself). In a tournament
    // a size other than the tournament's ends it.
    void newGameCommand(int id);
    // The board size a new-game command starts (0 for any other command).
    static std::uint32_t sizeOfNewGameCommand(int id);
    // The game after a won one: the tournament's next level when one runs.
    void startNextGame();
    // A click after a win (on the board, the panels, the bonus or statistics card): starts the
    // next game and says so; false, with nothing done, while no game is won.
    bool nextGameAfterWin();
    // The chooser's type buttons (and the type commands): a new game of that type at the size
    // being played, outside any tournament.
    void chooseGameType(int typeCommand);
    // The chooser's tournament button: every type at the size being played.
    void startTournament();
    void restart();
    void undo();
    void redo();
    // Load game: the player's own save (core/saved_game.h), or the last game when there is no
    // own save. An own save that cannot be read is told and leaves the game in play.
    void loadGame();
    // Last game on the start screen: the game in progress as last written; a missing or
    // unreadable one starts a new size-3 game.
    void continueLastGame();
    // A game code's board (core/game_code.h), or today's board: that description as a single
    // game, outside any tournament. A tournament level the description names is not kept: the
    // board is the same, but the tournament's earlier levels and totals are not in the code.
    void playGame(const GameDesc& desc);

    // ---- the steps of a new game (the board changes above use them) ----
    // Puts the game the description makes (core/new_game.h) in play, with fresh counters and
    // history and the size's colours and pictures.
    void newGame(const GameDesc& desc);
    // A fresh game of the size at the type being played, seeded from the clock.
    void newGame(std::uint32_t size);
    // A fresh game of the type (a type command's id or the type itself) at the size being
    // played: a new game built from its description, not the board in play set up again.
    void setGameType(int id);
    // The level the running tournament plays; none outside a tournament.
    std::optional<std::uint32_t> tournamentLevel() const;
    std::string gameName() const;
    std::string dataPath(bool common) const;
    // The folder of a board size's own files (dataPath(false) at that size).
    std::string sizeDataPath(std::uint32_t size) const;
    void fillScoreTables();

    // ---- colours and pictures ----
    void loadColours();
    int loadCellPictures();
    Colour colourFor(int value) const;

    // ---- evaluation, clock ----
    bool evaluate(bool checkOnly);
    void frameUpdate(int hoverRow, int hoverCol);
    void checkHintTimer();

    // ---- statistics and saved game ----
    std::string statisticsPrefix() const;
    // The game whose statistics the panel shows: the current one, or another game the player
    // has played (statisticsShown, a statistics name; empty for the current game).
    std::string shownStatisticsGame() const;
    std::string shownStatisticsPrefix() const;
    // Shows the statistics of the next game the player has played, round to the current one.
    void showNextStatistics();
    // The statistics' counters of the game being played (a tournament counts once, under its
    // own name, with its total); flushed at once.
    void recordWin(std::int32_t total);
    void recordLoss();
    // The records the last won game broke, for its card; none once the board changes.
    std::optional<RecordsBroken> recordsBroken;
    // Resets the statistics on show.
    void resetStatistics();
    // The reset button: the first click arms it, a second one within a few seconds resets.
    void resetStatisticsClicked();
    SecondClick statisticsReset;
    std::string savedGameText() const;
    // Writes the game in progress as the last game and counts it as not abandoned (the exit);
    // false when it did not reach the disk.
    bool saveGame();
    // Writes the game in progress as the player's own save and counts it as not abandoned;
    // false when it did not reach the disk.
    bool saveOwnGame();
    // The save command: saves the own save, and when it reached the disk, says so for a moment.
    void saveGameCommand();
    // Whether the short "saved" confirmation is on show at `nowMs`.
    bool savedConfirmationShown(std::int64_t nowMs) const;
    static constexpr std::int64_t kSavedConfirmationMs = 1500;
    std::optional<std::int64_t> savedConfirmedAtMs;
    // Writes the saved game when the game has changed since it was last written (a move, a
    // new game, undo), at most once a second, so a killed program loses at most the last
    // second of play. Run by the per-frame update: it compares change counts, never the text.
    void keepSavedGameCurrent();
    // Counts a change of what the saved game holds (boards, moves, type, hidden cells,
    // tournament). Every change of the game passes through one of the counting places: a new
    // game, a committed move (core/play_move.h), the evaluation that closes every board change.
    void countChange() { ++changeCount; }
    std::uint64_t changeCount = 0;
    // The game as it stands counts as written (the game just chosen on the start screen): it is
    // written again once it changes.
    void markSavedGameCurrent();
    // Puts the store's writes on disk; a failure of the automatic writes is told to the player
    // once per kind of write, a failure of a write the player asked for (playerAsked) every time.
    bool flushStore(StoreWrite kind, bool playerAsked = false);
    // Restores a game from saved-game text; false (nothing changed) when the text is malformed.
    bool loadGameText(const std::string& text);

    // ---- board animations ----
    void startLineCompletionEffect();
    void advanceAnimations(int hoverRow, int hoverCol);
    // The cell value whose picture the free cell shows now, or -1 for its own picture; asking
    // may end the flip, so the per-frame update asks and keeps the answer in centreShown.
    int centrePicture();
    int centreShown = -1;
    CellAnimation& cellAnimationAt(int row, int col);

    // ---- the outside world ----
    // Read through clock(); set at construction, replaced only by useClock.
    const Clock* timeSource;
    Host* host;
    SettingsStore* config = nullptr;
    CellPictureLoader* cellPictureLoader = nullptr;

    // ---- fields ----
    Matrix targetBoard, startBoard, currentBoard;
    std::uint32_t boardSize = 0;
    std::vector<std::vector<CellAnimation>> cellAnimations;
    GroupAnimation groupAnimation;
    std::vector<Colour> colourTable;
    std::map<std::uint32_t, double> movesPar, timePar;
    std::map<std::int32_t, double> typeMultiplier;
    // The committed moves that undo and redo walk, kept in the saved game.
    MoveHistory history;
    std::uint32_t secondsCount = 0, movesCount = 0, points = 0;
    std::int32_t basicPoints = 0, timeBonus = 0, movesBonus = 0;
    std::int64_t lastSecondClock = 0;
    std::unique_ptr<Tournament> tournament;
    bool tournamentActive = false, tournamentFinished = false;
    ColourGroups colourGroups;
    std::vector<bool> groupComplete;
    std::vector<int> unmatchedValues;
    std::map<int, Colour> groupColours;
    bool altCellView = false;
    bool moveMade = false;
    // A restored game that had moves before it was saved: moves are already in it, so undoing
    // back to where it was restored still leaves a game that giving up counts as a loss.
    bool restoredWithMoves = false;
    // The player's setup switches (core/settings_table.h declares each one).
    Switches switches;
    std::int32_t meanSpeed;
    bool solved = false;
    double completion = 0;
    bool wonFlag = false;
    // Steps of the solved flash shown so far; a changed board starts it afresh.
    int flashCount = 0;
    GamePhase phase = Idle;
    std::int32_t gameType = BASIC;
    std::set<Cell> hiddenCells;
    // The description the game in play was built from; none before the first game and for a
    // game loaded from a saved game written before descriptions were kept.
    std::optional<GameDesc> gameDesc;
    std::string playerName;
    DelayTimer hintTimer;
    std::string tempPath, setupFile;
    std::string statisticsShown;
    PanelMode panelMode = PANEL_GAME;

private:
    // The game played so far is given up: a loss when moves were made.
    void abandonGame();
    // What every board change starts with (abandonsGame: a new game replaces the old one).
    void beginBoardChange(bool abandonsGame);
    // What every board change ends with; playersMove: undo and redo, which may finish a line.
    void finishBoardChange(std::uint32_t sizeBefore, bool playersMove);
    void startNewGameOf(std::uint32_t size);
    void endTournament();
    void applySavedGame(const SavedGame& saved);
    std::string savedGameTextAt(std::uint32_t seconds) const;
    bool writeSavedGame();
    StoreWriteNotices storeNotices;
    // The change count the saved game was last written at, the game as written then (without
    // the clock: the running clock alone is no change), and when it was written. The count says
    // cheaply whether to look; the text says whether anything a player would miss changed (a
    // window refreshing its figures counts a change that changes nothing).
    std::uint64_t writtenChangeCount = 0;
    std::string writtenGame;
    std::optional<std::int64_t> writtenAtMs;
    void processWin();
    // The one way both a win and a loss reach the counters: winTotal is none for a loss.
    void countGame(std::optional<std::int32_t> winTotal);
    // Puts the game being played into the player's history and records (core/game_log.h):
    // every game, a tournament's levels each as a game of its size and type. Not flushed.
    RecordsBroken logGame(bool won, std::int32_t score);
    void rebuildColourGroups();
    void sound(SoundId id);
    NullHost nullHost;
};

} // namespace morvik
