/*
 * Replaces the default main context's poll function with timedWait, which passes each wait on and
 * measures the time since the previous one returned.
 */
#include "app/stall_watch.h"

#include <chrono>
#include <cstdio>

#include <glib.h>

namespace morvik {

namespace {

using Clock = std::chrono::steady_clock;

GPollFunc loopsOwnWait = nullptr;
double stallThresholdMs = 40;
Clock::time_point lastWaitEnded{};
// False until a wait has returned, so start-up is not reported as a stall.
bool waitedOnce = false;

gint timedWait(GPollFD* fds, guint count, gint timeoutMs) {
    if (waitedOnce) {
        const double busyMs = std::chrono::duration<double, std::milli>(Clock::now() - lastWaitEnded).count();
        if (busyMs > stallThresholdMs) std::fprintf(stderr, "morvik: timing: stall of %.0f ms\n", busyMs);
    }
    const gint ready = loopsOwnWait(fds, count, timeoutMs);
    lastWaitEnded = Clock::now();
    waitedOnce = true;
    return ready;
}

} // namespace

void watchMainLoopStalls(double thresholdMs) {
    GMainContext* context = g_main_context_default();
    // A second call keeps the first threshold; wrapping again would make timedWait call itself
    // without end.
    if (loopsOwnWait) return;
    stallThresholdMs = thresholdMs;
    loopsOwnWait = g_main_context_get_poll_func(context);
    g_main_context_set_poll_func(context, timedWait);
}

} // namespace morvik
