#pragma once

#include <cstdint>

namespace morvik {

// Which view the main window's panel area shows. Each panel is drawn in the modes that share
// a bit with its layer mask, so the values are single bits.
enum PanelMode : std::int32_t {
    PANEL_GAME = 1,         // the plain game view
    PANEL_BONUS = 4,        // the score of a won game
    PANEL_STATISTICS = 8,
    PANEL_SETUP = 16,
    PANEL_HELP = 32,
    PANEL_CHOOSER = 64,     // the game chooser (sizes' types and the tournament)
    PANEL_HINT = 128,       // a hint is being followed
};

// Layer masks of the panels that show in more than one mode.
constexpr int LAYER_ALWAYS = 255;                    // counters, bar, semaphores, buttons
constexpr int LAYER_HINT = PANEL_GAME | PANEL_HINT;  // the hint panel

// The plain game view, with or without a hint being followed: the automatic hint may come.
inline bool showsGame(PanelMode mode) { return mode == PANEL_GAME || mode == PANEL_HINT; }

} // namespace morvik
