/*
 * Checks how two strings, each possibly null or empty, map to a DisplayChoice, and for which
 * choices displayProblem gives a text. One table drives both functions, so each choice and its
 * message are tested together.
 */
#include <gtest/gtest.h>

#include "app/display_choice.h"

namespace morvik {
namespace {

TEST(DisplayChoice, EveryCombinationOfTheTwoVariables) {
    const struct {
        const char* display;
        const char* wayland;
        DisplayChoice choice;
        bool stops;
    } cases[] = {
        {":0", nullptr, DisplayChoice::X11, false},
        {":0", "", DisplayChoice::X11, false},
        {":0", "wayland-0", DisplayChoice::XWayland, false},
        {nullptr, "wayland-0", DisplayChoice::WaylandOnly, true},
        {"", "wayland-0", DisplayChoice::WaylandOnly, true},
        {nullptr, nullptr, DisplayChoice::None, true},
        {"", "", DisplayChoice::None, true},
    };
    for (const auto& c : cases) {
        // A std::string cannot be built from a null pointer, so null is spelled out, which also
        // tells it apart from an empty value.
        SCOPED_TRACE(std::string(c.display ? c.display : "(unset)") + " / " + (c.wayland ? c.wayland : "(unset)"));
        EXPECT_EQ(chooseDisplay(c.display, c.wayland), c.choice);
        EXPECT_EQ(!displayProblem(c.choice).empty(), c.stops);
    }
    EXPECT_NE(displayProblem(DisplayChoice::WaylandOnly).find("XWayland"), std::string::npos);
}

} // namespace
} // namespace morvik
