#pragma once

#include "core/host.h"

namespace morvik {

class MorvikApp;

// What the rules ask of the application: its sounds, its main window and its event queue.
class AppHost final : public Host {
public:
    explicit AppHost(MorvikApp& app) : app(app) {}

    void playSound(SoundId id) override;
    bool musicPlaying() override;
    void startMusic() override;
    void stopMusic() override;
    void refreshMainWindow() override;
    void updateMainWindow() override;
    void queueCommand(int id) override;
    void rebuildLayout() override;
    bool mainWindowExists() override;
    bool hintBusy() override;
    void endHint() override;
    void gameWon() override;
    void tellPlayer(const std::string& text) override;
    void noteStall(const std::string& what) override;

private:
    MorvikApp& app;
};

} // namespace morvik
