#include "app/morvik_app.h"

#include <cfenv>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace morvik {

namespace {

void showMessage(const wxString& text) { wxMessageBox(text, "Message", wxOK | wxCENTRE); }

} // namespace

MorvikApp::MorvikApp() = default;

MorvikApp::~MorvikApp() {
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
    std::string pattern = wxFileName::GetTempDir().utf8_string() + "/morvik-XXXXXX";
    if (!mkdtemp(pattern.data())) return false;
    privateTempFolder = pattern;
    tempPath = pattern + "/";
    return true;
}

bool MorvikApp::loadSettings() {
    settings = std::make_unique<WxSettingsStore>();
    config = settings.get();
    useShapedWindow = config->readBool("UseShapedWindow", false);
    useShapedWindow = true;
    std::string setupName = "default";
    config->readString("SetupFile", setupName);
    setupFile = executableFolder() + "/" + setupName + ".cst";
    if (argc > 1) setupFile = argv[1].utf8_string();
    musicOn = config->readBool("MusicOn", true);
    soundsOn = config->readBool("SoundsOn", true);
    fullScreenOn = config->readBool("FullScreenOn", false);
    hintOn = config->readBool("HintOn", false);
    if (config->has("MeanSpeed")) meanSpeed = static_cast<std::int32_t>(config->readLong("MeanSpeed", meanSpeed));
    return true;
}

bool MorvikApp::OnInit() {
    // The toolkit's own diagnostics go to the terminal; the player only sees the game's messages.
    delete wxLog::SetActiveTarget(new wxLogStderr);

    // Floating-point exceptions stay masked: the animations may divide by tiny time steps.
    fedisableexcept(FE_ALL_EXCEPT);

    if (!makePrivateTempFolder()) {
        showMessage("No TempPath found");
        return false;
    }

    instanceChecker = std::make_unique<wxSingleInstanceChecker>();
    if (instanceChecker->Create(GetAppName()) && instanceChecker->IsAnotherRunning()) {
        showMessage("Another instance of Morvik Game is already running.");
        return false;
    }

    if (!loadSettings()) return false;
    altCellView = false;
    moveMade = false;

    newGame(3);
    fillScoreTables();

    // No window is shown yet: end the event loop as soon as it starts, so OnExit runs.
    CallAfter([this] { ExitMainLoop(); });
    return true;
}

int MorvikApp::OnExit() {
    saveGame();
    config->writeLong("MeanSpeed", meanSpeed);
    config->flush();
    return wxApp::OnExit();
}

} // namespace morvik
