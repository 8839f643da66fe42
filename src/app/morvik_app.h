#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <wx/app.h>
#include <wx/timer.h>

#include "app/app_host.h"
#include "app/data_archive.h"
#include "app/game_sounds.h"
#include "app/instance_lock.h"
#include "app/prepared_help.h"
#include "hud/help_pages.h"
#include "app/wx_settings_store.h"
#include "core/game_state.h"
#include "core/stall_log.h"
#include "play/hint/hint_slot.h"
#include "screens/start_screen_rules.h"

class wxKeyEvent;
class wxTopLevelWindow;

namespace morvik {

class MainDlg;

// The application object: the toolkit's application, owning the game, the settings store and
// the hint slot. It prepares the data, settings and sounds, runs the screens and carries out
// every command.
class MorvikApp : public wxApp {
public:
    MorvikApp();
    ~MorvikApp() override;

    bool OnInit() override;
    int OnExit() override;
    // Every event handler runs through here: with MORVIK_TIMING=1 the stall log times the
    // outermost ones.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;

    bool loadSettings();
    // Makes the data set available in the data folder: the start screen's own files at once,
    // the rest on a thread of its own while the start screen shows.
    bool startDataArchive();
    // Tells the problems of the data files (the start screen's, or the others) and the members
    // the archive could not unpack; false when they end the game.
    bool checkRequiredFiles(const std::vector<std::string>& damaged, bool firstFiles);
    // Waits for the rest of the data set and checks the required files (once); false when
    // the game cannot go on (the player has been told).
    bool finishDataArchive();
    // Loads the sound effects and the music from the data folder, then starts or stops the
    // music as switches.music says. The start screen calls it after its first frame.
    void loadSounds();
    bool soundsLoaded = false;

    // The folder of the running executable, from its real path.
    std::string executableFolder() const;
    // The folder of the data archive, help book and About picture (found by loadSettings).
    std::string installedDataFolder;

    // ---- the screens; each is filled in by the window that provides it ----
    // Shows the start screen modally: the player's choice.
    StartChoice showStartScreen();
    // Gathers the help panel's page pictures.
    void collectHelpPages();
    // Makes the main window, the application's top window, and shows it; false while there
    // is no main window to show (the program then ends after its start-up).
    bool openMainWindow();
    // Makes the main window hidden while the start screen waits for the player's choice (once
    // a game can be chosen and the main window's pictures are decoded) and has it draw its first
    // frames ahead, so opening it only shows it. Nothing where canvases cannot draw hidden, or
    // once the start screen has ended.
    void prepareMainWindow();
    void showExitScreen();
    void showAboutDialog();
    void showHelpContents();
    // Gets the help book ready, so F1 only shows its window: the first time, reads the book
    // and the pictures of its window's tool bar; the next time, builds the window, hidden.
    // Runs a while after the main window shows and after the book's window is closed (or at F1).
    void prepareHelp();
    // Lays the main window out again for the current board size.
    void rebuildLayout();
    void refreshMainWindow();
    void updateMainWindow();
    // A non-forced close request to the main window.
    void closeMainWindow();

    // ---- commands ----
    // The one dispatcher: carries out any command (core/commands.h) at once. False for a
    // number that is no command.
    bool runCommand(int id);
    // A queued command as it arrives from any sender: a choice from the menu, a key or the
    // chooser of a new game of another board size waits for that size's pictures to be
    // decoded; everything else runs at once.
    void chooseCommand(int command);
    // The game codes' commands (app/game_code_commands.cpp): the code of the game in play onto
    // the clipboard; a code asked of the player and its board played, or the player told it is
    // none and the game in play kept; today's board of the size being played.
    void copyGameCode();
    void playCodeCommand();
    void playTodaysBoard();
    // A board chosen by its description, as a single game; another size once its pictures are
    // decoded.
    void playChosenBoard(const GameDesc& desc);

    // ---- replays (app/replay_commands.cpp) ----
    // Shows a replay over the board (the game in play stays as it is); nothing without a window.
    void watchReplay(const Replay& replay);
    // Writes the replay of the game on show to `path` durably; a failure is told, naming it.
    bool saveReplayTo(const std::string& path);
    // Reads the replay file and, when it replays, plays its game with the replay shown over it;
    // a file that is no replay is told by name and the game in play stays.
    bool watchReplayFile(const std::string& path);
    // The menu's commands: the won game's replay, and the file dialogs around the two above.
    void watchWonReplay();
    void saveReplayCommand();
    void openReplayCommand();

    // MORVIK_SEED's clock, the game's once OnInit has read the variable; the first member, so
    // that it outlives every other.
    std::unique_ptr<Clock> seededClock;
    // The game being played: its rules, board, history and statistics. The windows reach it
    // through this member; it outlives the hint slot and the windows that refer to it.
    GameState game;
    // MORVIK_TIMING=1: every outermost event handler is timed (CallEventHandler); null otherwise.
    std::unique_ptr<StallLog> stallLog;
    InstanceLock instanceLock;
    // The board the command line asked for (--game CODE): played after the start screen, in
    // place of the new or the last game the player picks there.
    std::optional<GameDesc> requestedGame;
    // The replay the command line asked for (--replay FILE): its game is played after the start
    // screen, with the replay shown over it.
    std::optional<Replay> requestedReplay;
    std::unique_ptr<WxSettingsStore> settings;
    std::unique_ptr<PreparedHelpController> helpController;
    GameSounds sounds;
    // The hint of the game being played; declared after the game, so it goes first.
    hint::HintSlot hintSlot{game};
    // MORVIK_TRACE_HINT=1: prints the hint shown and the board as they change; null otherwise.
    std::unique_ptr<wxTimer> hintTrace;
    // The main window while it exists; the window clears it when it goes away.
    wxTopLevelWindow* mainWindow = nullptr;
    // The main window made ahead, until it is shown (or goes, when the player leaves from the
    // start screen); the window clears it when it goes away.
    MainDlg* preparedWindow = nullptr;
    bool startScreenOver = false;
    // The player can choose a game on the start screen: its intro is over (the window made
    // ahead takes no turns from the video) and a name is there (without one no game starts,
    // and a player who only looks at the start screen does not pay for a main window).
    bool gameChoiceOpen = false;
    // The page the help panel shows.
    HelpPageCursor helpPages;
    // The page pictures found at start-up, per help book.
    std::set<std::string> contextHelpPages, generalHelpPages;
    // When the start-up work before the start screen ended (wall clock, nanoseconds since
    // the epoch, so a launcher can compare it with its own start time), and how long the
    // data extraction took. Printed on stderr when MORVIK_TIMING=1.
    std::int64_t startupWorkEndedNs = 0;
    double extractionMs = 0;
    // The part of the data archive still being unpacked, until finishDataArchive.
    std::unique_ptr<DataUnpacking> unpacking;
    std::optional<bool> dataReady;

private:
    bool makePrivateTempFolder();
    // The name typed on the start screen, offered again at the next start.
    void rememberPlayerName();
    // The start screen was left without a game: the exit has nothing to save or show.
    bool quitBeforePlaying = false;
    // SIGINT or SIGTERM: the game ends as by Quit, without the exit screen.
    bool endedBySignal = false;
    void endOnSignal();

    // The one route of a queued command: chooseCommand, then runCommand.
    void onCommandEvent(wxCommandEvent& event);
    // A setting's switch was pressed: flip it, store it at once, and let it act.
    void switchSetting(const SettingInfo& setting);
    // What a setting does the moment it is switched (app/setting_effects.cpp); the rest of its
    // effect is wherever the game reads it.
    void applySetting(const SettingInfo& setting);
    void onCloseMainWindow(wxCommandEvent&);
    void onOpenMainWindow(wxCommandEvent&);
    void onChar(wxKeyEvent& event);
    // A new game of another board size chosen by key or from the menu: the new size's
    // pictures are decoded on a worker thread while the board in play stays, and the command
    // runs once they are ready (unless another choice came first). False for any other
    // command, or without a window.
    bool runOnceSizeDecoded(int command);
    // Runs `action` once the pictures of `size` are decoded, unless another choice comes
    // first; false (and nothing runs) for the size being played, or without a window.
    bool whenSizeDecoded(std::uint32_t size, std::function<void()> action);
    unsigned commandsChosen = 0;
    bool sizeChangeWaiting = false;

    AppHost appHost{*this};
    std::string privateTempFolder;  // removed with the application
    std::string helpBook;           // added to the help controller when first shown
    // Prepares the help a while after the main window shows: out of the way of its first
    // frames and of the player's first F1.
    wxTimer helpPreparation;
    // The program is ending: no help frame is built ahead any more.
    bool helpLeft = false;

    wxDECLARE_EVENT_TABLE();
};

// The program: refuses to start without a display (one line on stderr, status 1), otherwise
// runs the application to its end and returns its exit status; `game`, when given, is the board
// to play after the start screen.
int runGame(int argc, char** argv, std::optional<GameDesc> game = std::nullopt,
            std::optional<Replay> replay = std::nullopt);

} // namespace morvik

wxDECLARE_APP(morvik::MorvikApp);
