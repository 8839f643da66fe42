// What each setting does the moment the player switches it. The rest of a setting's effect is
// where the game reads its switch (the sounds, the goal's lines, the automatic hint's timer).
#include "app/morvik_app.h"
#include "core/panel_mode.h"

namespace morvik {

void MorvikApp::applySetting(const SettingInfo& setting) {
    const bool on = game.switches.*setting.field;
    switch (setting.command) {
    case CMD_MUSIC:
        if (on)
            sounds.startMusic();
        else
            sounds.stopMusic();
        break;
    // Switched on, the automatic hint waits the board size in seconds from now.
    case CMD_AUTO_HINT:
        if (on) game.hintTimer.start(game.boardSize, game.clock().nowMs());
        break;
    case CMD_FULL_SCREEN:
        if (mainWindow) {
            // The window is laid out again from its layout, stretched to the screen or at the
            // picture's own size; the panel on show (the setup panel with the switch) stays, as
            // the board size did not change.
            rebuildLayout();
        }
        break;
    default: break;  // read where it acts: nothing to do at the switch
    }
}

} // namespace morvik
