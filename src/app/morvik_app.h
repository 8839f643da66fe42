#pragma once

#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/snglinst.h>

#include "core/game_state.h"
#include "app/wx_settings_store.h"

namespace morvik {

// The application object: the toolkit's application and the whole game state in one.
class MorvikApp : public wxApp, public GameState {
public:
    MorvikApp();
    ~MorvikApp() override;

    bool OnInit() override;
    int OnExit() override;

    bool loadSettings();
    // The folder of the running executable (its data archive, help book and About picture lie there).
    std::string executableFolder() const;

    std::unique_ptr<wxSingleInstanceChecker> instanceChecker;
    std::unique_ptr<WxSettingsStore> settings;

private:
    bool makePrivateTempFolder();
    std::string privateTempFolder;  // removed at exit
};

} // namespace morvik

wxDECLARE_APP(morvik::MorvikApp);
