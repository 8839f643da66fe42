#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/window.h>

#include <chrono>
#include <functional>

// The toolkit's events run by hand, for tests that drive real windows in their own process
// without a running main loop.
namespace morvik::test {

// Runs the toolkit's events (timers, paints, input) for a while.
inline void pump(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        if (wxTheApp) wxTheApp->ProcessPendingEvents();
        if (auto* loop = wxEventLoopBase::GetActive()) loop->DispatchTimeout(2);
        // Idle time sends the idle events and deletes the windows closed meanwhile.
        if (wxTheApp) wxTheApp->ProcessIdle();
    } while (std::chrono::steady_clock::now() < until);
}

// Runs events until `done` holds or the time is up; whether it held.
inline bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        pump(5);
    }
    return true;
}

// Destroys a top-level window at once. The toolkit would delete it only at its next idle time,
// and until then a paint could still reach it and draw from a game state the test has already
// let go (the next test's event loop, on a loaded machine, often gives it one).
inline void destroyNow(wxWindow* window) {
    window->Destroy();
    if (wxTheApp) wxTheApp->ProcessIdle();
}

} // namespace morvik::test
