// The replay commands: watching the won game's, saving the one of the game on show, and
// watching one from a file. The replay itself is drawn by the board canvas (render/replay_view).
#include <wx/filedlg.h>
#include <wx/stdpaths.h>

#include "app/durable_file.h"
#include "app/morvik_app.h"
#include "core/game_code.h"
#include "core/game_replay.h"
#include "render/game_message.h"
#include "screens/main_dlg.h"

namespace morvik {

void MorvikApp::watchReplay(const Replay& replay) {
    auto* window = dynamic_cast<MainDlg*>(mainWindow);
    if (!window || !window->boardWin()) return;
    window->boardWin()->startReplay(replay);
    refreshMainWindow();
}

void MorvikApp::watchWonReplay() {
    if (game.wonFlag && game.wonReplay) watchReplay(*game.wonReplay);
}

bool MorvikApp::saveReplayTo(const std::string& path) {
    const std::optional<Replay> replay = replayOfGame(game);
    const std::string text = replay ? replayText(*replay) : std::string{};
    if (text.empty()) {
        showGameMessage("This game cannot be replayed from its code:\nthere is no replay to save.");
        return false;
    }
    if (!replaceFileDurably(path, text)) {
        showGameMessage("The replay could not be written to\n'" + path + "'.");
        return false;
    }
    return true;
}

bool MorvikApp::watchReplayFile(const std::string& path) {
    const ReplayRead read = readReplayFile(path);
    if (!read.replay) {
        showGameMessage(read.problem);
        return false;
    }
    game.playGame(read.replay->desc);
    watchReplay(*read.replay);
    return true;
}

void MorvikApp::saveReplayCommand() {
    const std::optional<Replay> replay = replayOfGame(game);
    if (!replay) return;
    // The code names the board, so the file's name tells which game it holds.
    const std::string name = "morvik-" + gameCode(replay->desc) + ".txt";
    wxFileDialog dialog(mainWindow, "Save the replay", wxStandardPaths::Get().GetDocumentsDir(),
                        wxString::FromUTF8(name), "Replays (*.txt)|*.txt|All files|*",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_OK) saveReplayTo(dialog.GetPath().utf8_string());
}

void MorvikApp::openReplayCommand() {
    wxFileDialog dialog(mainWindow, "Watch a replay file", wxStandardPaths::Get().GetDocumentsDir(), "",
                        "Replays (*.txt)|*.txt|All files|*", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK) watchReplayFile(dialog.GetPath().utf8_string());
}

} // namespace morvik
