#include "core/stall_log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"

namespace morvik {

void StallLog::begin() {
    if (depth++ == 0) {
        startedAt = now();
        notes.clear();
    }
}

void StallLog::end(const std::string& event) {
    // An end without a begin is ignored, and an inner end only lowers the depth.
    if (depth == 0 || --depth > 0) return;
    const std::int64_t took = now() - startedAt;
    if (took <= kLimitMicros) return;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", double(took) / 1000.0);
    std::string line = "stall: " + std::string(ms) + " ms in " + event;
    if (!notes.empty()) {
        line += " (";
        for (std::size_t k = 0; k < notes.size(); ++k) line += (k ? ", " : "") + notes[k];
        line += ")";
    }
    report(line);
}

void StallLog::note(const std::string& what) {
    if (depth == 0) return;
    // Work repeated within one event is named once.
    for (const std::string& n : notes)
        if (n == what) return;
    notes.push_back(what);
}

bool timingWanted() {
    const char* value = std::getenv("MORVIK_TIMING");
    return value && std::strcmp(value, "1") == 0;
}

std::unique_ptr<StallLog> stderrStallLog() {
    return std::make_unique<StallLog>(steadyMicros,
                                      [](const std::string& line) { std::fprintf(stderr, "morvik: %s\n", line.c_str()); });
}

} // namespace morvik
