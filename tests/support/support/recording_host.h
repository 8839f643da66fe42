#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/host.h"

namespace morvik::test {

// Records what the rules ask of the world outside them. Whoever runs hints with it tells it
// how to ask for and end the hint in the slot; whoever has a window tells it how to redraw.
class RecordingHost : public Host {
public:
    void playSound(SoundId id) override { sounds.push_back(id); }
    bool musicPlaying() override { return musicIsPlaying; }
    void startMusic() override {
        ++musicStarts;
        musicIsPlaying = true;
    }
    void stopMusic() override { musicIsPlaying = false; }
    void refreshMainWindow() override {
        ++refreshes;
        if (onRefresh) onRefresh();
    }
    void updateMainWindow() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void queueCommand(int id) override { commands.push_back(id); }
    void rebuildLayout() override { ++layoutRebuilds; }
    bool mainWindowExists() override { return windowQuery ? windowQuery() : mainWindow; }
    bool hintBusy() override { return hintQuery ? hintQuery() : busy; }
    void endHint() override {
        ++hintsEnded;
        if (onEndHint) onEndHint();
    }

    void gameWon() override {
        ++wins;
        if (onWin) onWin();
    }

    void tellPlayer(const std::string& text) override { told.push_back(text); }

    int count(SoundId id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }

    std::vector<SoundId> sounds;
    std::vector<int> commands;
    std::vector<std::string> told;
    int refreshes = 0, updates = 0, layoutRebuilds = 0, musicStarts = 0, hintsEnded = 0, wins = 0;
    bool musicIsPlaying = false, mainWindow = false, busy = false;
    std::function<bool()> hintQuery, windowQuery;
    std::function<void()> onEndHint, onRefresh, onUpdate, onWin;
};

} // namespace morvik::test
