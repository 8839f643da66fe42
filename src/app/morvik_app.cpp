#include "app/morvik_app.h"

#include "app/display_choice.h"
#include "app/hint_trace.h"

#include <cfenv>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/artprov.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <glib-unix.h>

#include "core/clock.h"
#include "app/hint_trace.h"
#include "app/seed_hook.h"
#include "core/file_lookup.h"
#include "app/assert_handler.h"
#include "app/app_events.h"
#include "app/data_archive.h"
#include "app/data_folder.h"
#include "app/desktop_identity.h"
#include "screens/start_dialog.h"
#include "render/game_message.h"
#include "app/required_check.h"
#include "app/required_files.h"
#include "app/run_folder.h"
#include "hud/info_panels.h"
#include "render/picture_store.h"
#include "render/pictures_ahead.h"
#include "core/stall_log.h"
#include "screens/main_dlg.h"
#include "screens/window_identity.h"

wxIMPLEMENT_APP_NO_MAIN(morvik::MorvikApp);

namespace morvik {

namespace {

// The events a stall can happen in, by name; the others by number.
std::string stallEventName(const wxEvent& event) {
    const wxEventType type = event.GetEventType();
    const std::pair<wxEventType, const char*> names[] = {
        {wxEVT_TIMER, "timer"},       {wxEVT_PAINT, "paint"},        {wxEVT_IDLE, "idle"},
        {wxEVT_CHAR, "key"},          {wxEVT_CHAR_HOOK, "key"},      {wxEVT_KEY_DOWN, "key down"},
        {wxEVT_LEFT_DOWN, "press"},   {wxEVT_LEFT_UP, "release"},    {wxEVT_LEFT_DCLICK, "double click"},
        {wxEVT_MOTION, "motion"},     {wxEVT_SIZE, "size"},          {wxEVT_MENU, "command"},
        {commandEvent, "queued command"}, {wxEVT_SHOW, "show"},          {wxEVT_CLOSE_WINDOW, "close"},
    };
    for (const auto& [t, name] : names)
        if (t == type) return name;
    return "event " + std::to_string(type);
}

// The files unpacked before the start screen shows: its own, and the colours of the 3 x 3
// board the program starts with.
bool isFirstDataFile(const std::string& path) {
    return isStartScreenFile(path) || lowerCase(path) == "mv3/boje.dat";
}

// The files the main window cannot be drawn without, for every board size: its layout, its
// background, its cell pictures and the pictures of its own folder. The larger sizes count
// when the data set has them.
std::vector<std::string> neededSizeFiles(const std::string& dataFolder) {
    std::vector<std::string> paths;
    for (const int size : {3, 5, 7, 11, 13}) {
        const std::string folder = "MV" + std::to_string(size) + "/";
        std::error_code ec;
        if (size > 7 && !std::filesystem::is_directory(resolvePath(dataFolder + folder), ec)) continue;
        paths.push_back(folder + "prozori-shaped.dat");
        for (const PictureRequest& picture : sizeFolderPictures(dataFolder + folder))
            if (picture.path.rfind(dataFolder, 0) == 0) paths.push_back(picture.path.substr(dataFolder.size()));
    }
    return paths;
}

// Long enough for the main window to show and fade in first.
constexpr int kHelpPreparationDelayMs = 1500;
// The book's frame is built in an event of its own, apart from reading the book.
constexpr int kHelpFramePreparationDelayMs = 500;

} // namespace

int runGame(int argc, char** argv, std::optional<GameDesc> game) {
    // One heap for every thread. Each worker (picture decoding, unpacking, music, the renderer's
    // and the sound device's threads) otherwise gets a heap of its own whose pages stay with the
    // game once its work is done: 2 MB of the idle play view. Their allocations are few and
    // large; sharing the main heap's lock costs them nothing measurable.
    mallopt(M_ARENA_MAX, 1);
    const DisplayChoice choice = chooseDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (const std::string problem = displayProblem(choice); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    // The canvases are GLX canvases: on a Wayland desktop the toolkit must open its windows on
    // the X display beside it, whatever backend it would pick by itself.
    if (choice == DisplayChoice::XWayland) setenv("GDK_BACKEND", "x11", 1);
    installAssertHandler();
    // The application object is made here rather than by the toolkit's factory, so that it
    // knows the game asked for before it starts; the toolkit takes it and deletes it at the end.
    auto* app = new MorvikApp;
    app->requestedGame = game;
    wxApp::SetInstance(app);
    return wxEntry(argc, argv);
}

MorvikApp::MorvikApp() {
    game.host = &appHost;
    helpPreparation.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { prepareHelp(); });
}

MorvikApp::~MorvikApp() {
    // The unpacking thread writes into the folder about to go.
    unpacking.reset();
    if (!privateTempFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(privateTempFolder, ec);
    }
}

std::string MorvikApp::executableFolder() const {
    // The real path of the running program, so a symbolic link or a relative start still
    // finds the files installed beside it.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path().string();
    return wxFileName(argv[0]).GetPath().utf8_string();
}

bool MorvikApp::makePrivateTempFolder() {
    // A private folder for this run: fixed names in the shared temporary folder could be
    // planted in advance as symbolic links by another user.
    const std::string base = wxFileName::GetTempDir().utf8_string();
    std::error_code ec;
    if (base.empty() || !std::filesystem::is_directory(base, ec)) return false;
    game.tempPath = base + "/";
    // A run ended by kill -9 or a crash could not remove its folder: it goes now.
    removeAbandonedRunFolders(base);
    // When the folder cannot be made, tempPath stays the shared folder and the unpacking
    // reports that it cannot write there.
    if (const std::string folder = makeRunFolder(base, ::getpid()); !folder.empty()) {
        privateTempFolder = folder;
        game.tempPath = folder + "/";
    }
    return true;
}

bool MorvikApp::loadSettings() {
    settings = std::make_unique<WxSettingsStore>();
    game.config = settings.get();
    const std::string& copy = settings->damagedCopy();
    const std::string& backup = settings->restoredFrom();
    if (!copy.empty() && !backup.empty())
        showGameMessage("The settings file '" + settings->file() + "' was damaged.\nIt was kept as '" + copy +
                        "' and a clean file replaced it, with the settings that could be read and the rest from "
                        "the last good copy '" + backup + "'.");
    else if (!copy.empty())
        showGameMessage("The settings file '" + settings->file() + "' was damaged.\nIt was kept as '" + copy +
                        "' and a clean file with the settings that could be read replaced it.");
    else if (!backup.empty())
        showGameMessage("The settings file '" + settings->file() + "' was missing or empty.\nIts last good copy '" +
                        backup + "' was read.");
    std::string setupName = "default";
    game.config->readString("SetupFile", setupName);
    installedDataFolder = findDataFolder(executableFolder(), setupName + ".cst");
    // The windows' names and icons come from beside the data.
    readMessageCatalog(installedDataFolder);
    if (const std::string icons = iconThemeFolder(installedDataFolder); !icons.empty()) readWindowIcons(icons, iconName());
    game.setupFile = installedDataFolder + "/" + setupName + ".cst";
    if (argc > 1) game.setupFile = argv[1].utf8_string();
    for (const SettingInfo& s : settingTable()) game.switches.*s.field = game.config->readBool(s.key, s.defaultOn);
    if (game.config->has("MeanSpeed")) game.meanSpeed = static_cast<std::int32_t>(game.config->readLong("MeanSpeed", game.meanSpeed));
    return true;
}

bool MorvikApp::startDataArchive() {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> damaged;
    const bool done = morvik::startDataArchive(game.setupFile, game.tempPath, !privateTempFolder.empty(),
                                               [](const std::string& text) { showGameMessage(text); },
                                               isFirstDataFile, unpacking, &damaged);
    extractionMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // The start screen's own files are checked before it shows; the rest once it is on disk.
    return done && checkRequiredFiles(damaged, true);
}

bool MorvikApp::finishDataArchive() {
    if (dataReady) return *dataReady;
    std::vector<std::string> damaged;
    if (unpacking && !unpacking->finish([](const std::string& text) { showGameMessage(text); }, &damaged)) {
        dataReady = false;
        return false;
    }
    unpacking.reset();
    dataReady = checkRequiredFiles(damaged, false);
    return *dataReady;
}

bool MorvikApp::checkRequiredFiles(const std::vector<std::string>& damaged, bool firstFiles) {
    const auto which = [firstFiles](const std::string& path) { return isFirstDataFile(path) == firstFiles; };
    const std::vector<DataFileProblem> problems = dataFileProblems(
        game.tempPath, requiredFiles(), damaged, which, firstFiles ? std::vector<std::string>{} : neededSizeFiles(game.tempPath));
    if (problems.empty()) return true;
    // One box for all of them, before any screen needs them: a needed file ends the game here,
    // instead of a screen failing to draw (again and again) without it.
    showGameMessage(dataProblemsMessage(problems));
    return !endsTheGame(problems);
}

void MorvikApp::loadSounds() {
    soundsLoaded = true;
    sounds.load(game.tempPath);
    if (game.switches.music)
        sounds.startMusic();
    else
        sounds.stopMusic();
}

bool MorvikApp::OnInit() {
    if ((seededClock = clockFromEnvironment())) game.useClock(*seededClock);
    if (timingWanted()) stallLog = stderrStallLog();
    hintTrace = startHintTrace(game, hintSlot);
    installAssertHandler();
    // The toolkit's own diagnostics go to the terminal; the player only sees the game's messages.
    delete wxLog::SetActiveTarget(new wxLogStderr);

    // Floating-point exceptions stay masked: the animations may divide by tiny time steps.
    fedisableexcept(FE_ALL_EXCEPT);

    if (!makePrivateTempFolder()) {
        showGameMessage("No TempPath found");
        return false;
    }
    // Ctrl+C in a terminal or a desktop's logout ends the game as its own Quit does, so the
    // unpacked data goes with it. The toolkit's loop delivers the signal as an ordinary event;
    // nothing runs in the signal handler itself.
    for (const int signal : {SIGINT, SIGTERM})
        g_unix_signal_add(signal, [](gpointer app) -> gboolean {
            static_cast<MorvikApp*>(app)->endOnSignal();
            return G_SOURCE_CONTINUE;
        }, this);

    // A lock that cannot be taken at all (no folder to put it in) lets the game start: a player
    // is never kept from playing by the lock itself.
    const std::string configFolder = std::filesystem::path(WxSettingsStore::defaultFile()).parent_path().string();
    std::error_code noFolder;
    std::filesystem::create_directories(configFolder, noFolder);
    if (instanceLock.acquire(InstanceLock::defaultFile(configFolder)) == InstanceLock::Result::HeldByOther) {
        showGameMessage("Another instance of Morvik Game is already running.");
        return false;
    }

    if (!loadSettings()) return false;
    game.altCellView = false;
    game.moveMade = false;

    readHelpBooksFromArchives();
    if (!startDataArchive()) return false;

    // The help book is read when the player first asks for it.
    helpController = std::make_unique<PreparedHelpController>();
    helpBook = installedDataFolder + "/mrv.htb";

    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);

    // The first board goes through the same board change as every later one.
    game.newGameCommand(3);
    // A data folder is all there already; an archive's rest is checked once it is unpacked.
    if (!unpacking && !finishDataArchive()) return false;
    game.fillScoreTables();

    startupWorkEndedNs = wallClockNs();
    if (timingWanted())
        std::fprintf(stderr, "morvik: timing: start-up work ended at %lld ns; extraction %.1f ms\n",
                     static_cast<long long>(startupWorkEndedNs), extractionMs);

    const StartChoice choice = showStartScreen();
    startScreenOver = true;
    if (!finishDataArchive()) {
        if (preparedWindow) preparedWindow->Destroy();
        return false;
    }
    if (choice == StartChoice::Quit) {
        if (preparedWindow) preparedWindow->Destroy();
        // The player left before playing: no game, no main window, nothing saved for nobody.
        quitBeforePlaying = true;
        CallAfter([this] { ExitMainLoop(); });
        return true;
    }
    rememberPlayerName();
    if (requestedGame)
        game.playGame(*requestedGame);
    else if (choice == StartChoice::LastGame)
        game.continueLastGame();
    else
        game.newGameCommand(3);
    // The game just chosen is on disk already (or the fresh one will be after its first move).
    game.markSavedGameCurrent();
    collectHelpPages();
    // The music goes on as the stored switch says: while it is on, the per-frame update starts
    // it again each time it ends, so it loops through play; the setup panel and the menu switch
    // it, and the switch is kept for the next start.
    if (!openMainWindow()) CallAfter([this] { ExitMainLoop(); });
    return true;
}

void MorvikApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const {
    StallLog* log = stallLog.get();
    if (!log) return wxApp::CallEventHandler(handler, functor, event);
    log->begin();
    wxApp::CallEventHandler(handler, functor, event);
    log->end(stallEventName(event));
}

int MorvikApp::OnExit() {
    hintTrace.reset();
    // A worker still decoding pictures ends before the toolkit's picture handlers go.
    picturesAhead().stop();
    helpLeft = true;
    helpPreparation.Stop();
    if (helpController) helpController->dropPreparedFrame();
    // Left on the start screen: there is no game to save and nobody to say goodbye to.
    if (!quitBeforePlaying) game.saveGame();
    game.config->writeLong("MeanSpeed", game.meanSpeed);
    game.flushStore(StoreWrite::Settings);
    // Ended by a signal, nobody is there to read the farewell.
    if (!quitBeforePlaying && !endedBySignal) showExitScreen();
    return wxApp::OnExit();
}

void MorvikApp::endOnSignal() {
    endedBySignal = true;
    // A screen shown modally is closed as its close box would close it (the start screen then
    // ends the program without a game); the main loop ends once no modal loop runs inside it.
    // The innermost first, one per turn: a box shown over the start screen runs its loop inside
    // the screen's, and ending the outer loop while the inner one runs would end the inner one
    // in its place, leaving the screen's loop running with nothing to end it.
    bool modalOpen = false;
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend() && !modalOpen; ++it)
        if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog->IsModal()) {
            dialog->Close();
            modalOpen = true;
        }
    if (modalOpen) CallAfter([this] { endOnSignal(); });
    else ExitMainLoop();
}

void MorvikApp::rememberPlayerName() {
    game.config->writeString(kLastPlayerKey, game.playerName);
    game.flushStore(StoreWrite::Settings);
}

// ---- the screens ----

void MorvikApp::collectHelpPages() {
    const HelpPageSets sets = morvik::collectHelpPages(game.dataPath(true));
    contextHelpPages = sets.contextHelp;
    generalHelpPages = sets.generalHelp;
}

void MorvikApp::prepareMainWindow() {
    if (startScreenOver || !gameChoiceOpen || !picturesAhead().finished() || mainWindow || preparedWindow ||
        !wxGetX11Display())
        return;
    auto* window = new MainDlg(game, hintSlot, helpPages, mainWindowTitle(), wxSize(400, 300));
    preparedWindow = window;
    window->Bind(wxEVT_DESTROY, [this, window](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == window && preparedWindow == window) preparedWindow = nullptr;
        event.Skip();
    });
    if (!window->drawAheadWhileHidden()) {
        window->Destroy();
        return;
    }
    if (timingWanted())
        std::fprintf(stderr, "morvik: timing: main window made ahead at %lld ns\n", static_cast<long long>(wallClockNs()));
}

bool MorvikApp::openMainWindow() {
    // The window made ahead was laid out again if the game chosen has another board size.
    MainDlg* window = std::exchange(preparedWindow, nullptr);
    if (window)
        // The start screen's memory, freed by now, goes back to the system before the window's
        // canvases get their buffers.
        returnFreedMemory();
    else
        window = new MainDlg(game, hintSlot, helpPages, mainWindowTitle(), wxSize(400, 300));
    mainWindow = window;
    window->Bind(wxEVT_DESTROY, [this, window](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == window) mainWindow = nullptr;
        event.Skip();
    });
    // The help window belongs to the main window (made with it as its parent): the window
    // manager keeps it above the game (transient for it) and it goes with the game. It is
    // closed first, through its own close, so the controller forgets it.
    window->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (helpController) {
            if (wxFrame* frame = helpController->GetFrame(); frame && frame != helpController->preparedFrame())
                frame->Close(true);
            helpController->dropPreparedFrame();
        }
        event.Skip();
    });
    SetTopWindow(window);
    window->Show();
    if (!helpBook.empty()) helpPreparation.StartOnce(kHelpPreparationDelayMs);
    return true;
}

void MorvikApp::prepareHelp() {
    if (!helpController || helpLeft) return;
    if (helpBook.empty()) {
        game.host->noteStall("help frame");
        helpController->SetParentWindow(mainWindow);
        helpController->prepareFrame();
        // Reading the book and building its frame leave freed blocks between the ones kept.
        returnFreedMemory();
        return;
    }
    game.host->noteStall("help book");
    helpController->AddBook(wxString::FromUTF8(helpBook.c_str()));
    helpBook.clear();
    // The help window's tool bar and lists take these from the desktop's icon theme: the first
    // look-up loads the theme.
    for (const char* id : {wxART_HELP_SIDE_PANEL, wxART_GO_BACK, wxART_GO_FORWARD, wxART_GO_UP, wxART_GO_DOWN,
                           wxART_GO_TO_PARENT, wxART_FILE_OPEN, wxART_PRINT, wxART_HELP_SETTINGS,
                           wxART_ADD_BOOKMARK, wxART_DEL_BOOKMARK, wxART_HELP_BOOK, wxART_HELP_FOLDER,
                           wxART_HELP_PAGE})
        wxArtProvider::GetBitmap(id, wxART_TOOLBAR);
    helpPreparation.StartOnce(kHelpFramePreparationDelayMs);
}

void MorvikApp::showHelpContents() {
    if (!helpController) return;
    helpPreparation.Stop();
    prepareHelp();
    game.host->noteStall("help window");
    // A frame made from now on is the main window's (a frame made ahead already is).
    helpController->SetParentWindow(mainWindow);
    helpController->DisplayContents();
    // Escape closes the help book as it closes the game's other windows. The toolkit makes the
    // book's frame afresh after it was closed, so each new frame gets the key once.
    wxFrame* frame = helpController->GetFrame();
    if (frame && frame->GetName() != "MorvikHelpBook") {
        frame->SetName("MorvikHelpBook");
        // The toolkit destroys the frame when it is closed: the next one is built ahead too.
        frame->Bind(wxEVT_DESTROY, [this, frame](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == frame && !helpLeft) helpPreparation.StartOnce(kHelpPreparationDelayMs);
            event.Skip();
        });
        frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_ESCAPE) frame->Close();
            else event.Skip();
        });
    }
}

void MorvikApp::rebuildLayout() {
    if (auto* window = dynamic_cast<MainDlg*>(mainWindow)) window->layOut();
    else if (preparedWindow) preparedWindow->layOut();
}

void MorvikApp::refreshMainWindow() {
    if (mainWindow) mainWindow->Refresh();
}

void MorvikApp::updateMainWindow() {
    if (mainWindow) mainWindow->Update();
}

void MorvikApp::closeMainWindow() {
    if (mainWindow) mainWindow->Close(false);
}

} // namespace morvik
