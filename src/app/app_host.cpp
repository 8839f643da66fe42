#include "app/app_host.h"

#include "app/app_events.h"
#include "app/morvik_app.h"
#include "render/game_message.h"

namespace morvik {

void AppHost::playSound(SoundId id) { app.sounds.play(id); }

bool AppHost::musicPlaying() { return app.sounds.musicPlaying(); }

void AppHost::startMusic() { app.sounds.startMusic(); }

void AppHost::stopMusic() { app.sounds.stopMusic(); }

void AppHost::refreshMainWindow() { app.refreshMainWindow(); }

void AppHost::updateMainWindow() { app.updateMainWindow(); }

void AppHost::queueCommand(int id) { app.QueueEvent(new wxCommandEvent(commandEvent, id)); }

void AppHost::rebuildLayout() { app.rebuildLayout(); }

bool AppHost::mainWindowExists() { return app.mainWindow != nullptr; }

bool AppHost::hintBusy() { return app.hintSlot.busy(); }

void AppHost::endHint() { app.hintSlot.drop(); }

// A win shows its score on the bonus card, whatever panel was open.
void AppHost::gameWon() { app.game.panelMode = PANEL_BONUS; }

void AppHost::tellPlayer(const std::string& text) {
    // Asked from inside a paint or an event handler: the modal box waits until that handler
    // has returned. Before and after the event loop there is no handler to wait for.
    if (app.IsMainLoopRunning())
        app.CallAfter([text] { showGameMessage(text); });
    else
        showGameMessage(text);
}

void AppHost::noteStall(const std::string& what) {
    if (app.stallLog) app.stallLog->note(what);
}

} // namespace morvik
