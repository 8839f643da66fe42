#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>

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

} // namespace morvik::test
