#pragma once

#include "core/follower.h"
#include "hud/slave_window.h"

namespace morvik {

// The always-visible panels that report the game: moves, points, time, the groups still to
// do and done, and the progress bar. None reacts to clicks.
class GlMoves final : public GlSlaveWindow {
public:
    using GlSlaveWindow::GlSlaveWindow;
    void Draw() override;
};

class GlScore final : public GlSlaveWindow {
public:
    using GlSlaveWindow::GlSlaveWindow;
    void Draw() override;
};

class GlTime final : public GlSlaveWindow {
public:
    using GlSlaveWindow::GlSlaveWindow;
    void Draw() override;
};

// The pictures of the values whose group is not complete yet, from the bottom.
class GlSemaforStart final : public GlSlaveWindow {
public:
    using GlSlaveWindow::GlSlaveWindow;
    void Draw() override;
    void PlayFeedback(bool) override {}
};

// Each completed group as the picture of its value on a tile of its colour.
class GlSemaforEnd final : public GlSlaveWindow {
public:
    using GlSlaveWindow::GlSlaveWindow;
    void Draw() override;
    void PlayFeedback(bool) override {}
};

class GlBar final : public GlSlaveWindow {
public:
    GlBar(MasterWindow* master, int layerMask);
    void Draw() override;
    // Moves the bar toward the progress; true once it is there.
    bool StepBar();
    Follower level;
};

} // namespace morvik
