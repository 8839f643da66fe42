// The main loop's stall log on a clock the test moves by hand.
#include <gtest/gtest.h>

#include "core/stall_log.h"

namespace morvik {
namespace {

struct LogOnHandClock {
    std::int64_t micros = 0;
    std::vector<std::string> lines;
    StallLog log{[this] { return micros; }, [this](const std::string& line) { lines.push_back(line); }};
};

TEST(StallLogTest, OnlyOutermostEventsOverTheLimitAreReportedWithTheirNotes) {
    struct Case {
        const char* what;
        std::int64_t took;
        std::vector<std::string> notes;
        std::string expected;  // "" when nothing is reported
    };
    const Case cases[] = {
        {"a quick event", 12'000, {"board textures"}, ""},
        {"exactly the limit", StallLog::kLimitMicros, {}, ""},
        {"a slow event without notes", 57'300, {}, "stall: 57.3 ms in timer"},
        {"a slow event names its work once each", 107'000, {"help book", "help book", "panel textures"},
         "stall: 107.0 ms in timer (help book, panel textures)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogOnHandClock t;
        t.log.begin();
        for (const std::string& n : c.notes) t.log.note(n);
        t.micros += c.took;
        t.log.end("timer");
        if (c.expected.empty()) EXPECT_TRUE(t.lines.empty());
        else EXPECT_EQ(t.lines, std::vector<std::string>{c.expected});
    }
}

TEST(StallLogTest, NestedEventsBelongToTheOuterOneAndNotesOutsideAnEventAreDropped) {
    LogOnHandClock t;
    t.log.note("before any event");
    t.log.begin();              // a key press...
    t.micros += 30'000;
    t.log.begin();              // ...handled by a command inside it
    t.log.note("shader warm-up");
    t.micros += 30'000;
    t.log.end("command");       // 30 ms by itself: not a stall of its own
    EXPECT_TRUE(t.lines.empty());
    t.log.end("key");
    EXPECT_EQ(t.lines, std::vector<std::string>{"stall: 60.0 ms in key (shader warm-up)"});
    // An unmatched end changes nothing.
    t.log.end("stray");
    EXPECT_EQ(t.lines.size(), 1u);
    // The next event starts with no notes.
    t.log.begin();
    t.micros += 41'000;
    t.log.end("paint");
    EXPECT_EQ(t.lines.back(), "stall: 41.0 ms in paint");
}

} // namespace
} // namespace morvik
