#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvik {

// The main loop's stall log: every event handled at the outermost level that keeps the loop
// busy for longer than a limit is reported with what ran inside it, so a stutter names its
// cause. The program prints the reports on stderr when MORVIK_TIMING=1.
class StallLog {
public:
    using Micros = std::function<std::int64_t()>;
    using Report = std::function<void(const std::string&)>;

    static constexpr std::int64_t kLimitMicros = 40'000;

    StallLog(Micros now, Report report) : now(std::move(now)), report(std::move(report)) {}

    // An event starts and ends; events handled inside another one belong to it.
    void begin();
    void end(const std::string& event);
    // Names work done inside the event being handled ("board textures", "help book").
    void note(const std::string& what);

private:
    Micros now;
    Report report;
    int depth = 0;
    std::int64_t startedAt = 0;
    std::vector<std::string> notes;
};

// MORVIK_TIMING=1: the program prints its start-up timings and its stall log on stderr.
bool timingWanted();

// The program's log, reporting on stderr; the application owns it when MORVIK_TIMING is 1.
std::unique_ptr<StallLog> stderrStallLog();

} // namespace morvik
