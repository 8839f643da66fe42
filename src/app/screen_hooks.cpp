// The start screen, the exit screen and the About box, run from the application.
#include <wx/intl.h>

#include "app/morvik_app.h"
#include "screens/about_dialog.h"
#include "screens/start_dialog.h"

namespace morvik {

StartChoice MorvikApp::showStartScreen() {
    return startChoiceOf(runStartDialog(*this, "welcome.png", "start.png"));
}

void MorvikApp::showExitScreen() { runStartDialog(*this, "exit.png", ""); }

void MorvikApp::showAboutDialog() { showAboutMorvikGame(mainWindow, installedDataFolder); }

} // namespace morvik
