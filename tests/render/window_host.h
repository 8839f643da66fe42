#pragma once

#include <wx/window.h>

#include "play/hint/hint_slot.h"
#include "support/recording_host.h"

namespace morvik::render_test {

// The application's side effects as the real one does them: redraws go to the window, the
// hint questions to the game's hint slot.
struct WindowHost : test::RecordingHost {
    explicit WindowHost(hint::HintSlot& hints) {
        musicIsPlaying = true;
        hintQuery = [&hints] { return hints.busy(); };
        onEndHint = [&hints] { hints.drop(); };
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
