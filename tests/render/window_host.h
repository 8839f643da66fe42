#pragma once

#include <wx/window.h>

#include "play/hint/hint.h"
#include "support/recording_host.h"

namespace morvik::render_test {

// The application's side effects as the real one does them: redraws go to the window, the
// hint slot is the play layer's.
struct WindowHost : test::RecordingHost {
    WindowHost() {
        musicIsPlaying = true;
        hintQuery = [] { return hint::hintBusy(); };
        onEndHint = [] { hint::dropCurrentHint(); };
        windowQuery = [this] { return window != nullptr; };
        onRefresh = [this] {
            if (window) window->Refresh();
        };
        onUpdate = [this] {
            if (window) window->Update();
        };
    }
    wxWindow* window = nullptr;
};

} // namespace morvik::render_test
