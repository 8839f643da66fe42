#pragma once

#include <cstdint>
#include <optional>

namespace morvik {

// A button whose action cannot be undone acts only on a second click within a few seconds of
// the first; the first click only arms it, and an armed button left alone disarms by itself.
class SecondClick {
public:
    static constexpr std::int64_t kWindowMs = 4000;

    // A click at that time: true when it is the confirming one (the button disarms).
    bool click(std::int64_t nowMs);
    // Whether a click now would confirm (the button shows that it waits for it).
    bool armed(std::int64_t nowMs) const;
    void disarm() { armedAt.reset(); }

private:
    std::optional<std::int64_t> armedAt;
};

} // namespace morvik
