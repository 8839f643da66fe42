#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/wx_settings_store.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/host.h"

namespace morvik::test {

// Time under the test's control; installed as the game's clock for the fixture's lifetime.
class FakeClock final : public Clock {
public:
    FakeClock() { setClock(this); }
    ~FakeClock() override { setClock(nullptr); }
    std::int64_t nowMs() const override { return ms; }
    std::int64_t nowSeconds() const override { return seconds; }
    void advanceMs(std::int64_t delta) { ms += delta; }
    std::int64_t ms = 1'000'000;
    std::int64_t seconds = 1'700'000'000;
};

// Records what the rules ask of the outside world.
class RecordingHost final : public Host {
public:
    void playSound(SoundId id) override { sounds.push_back(id); }
    bool musicPlaying() override { return musicIsPlaying; }
    void startMusic() override { ++musicStarts; musicIsPlaying = true; }
    void stopMusic() override { musicIsPlaying = false; }
    void refreshMainWindow() override { ++refreshes; }
    void updateMainWindow() override { ++updates; }
    void queuePanelCommand(int id) override { commands.push_back(id); }
    void rebuildLayout() override { ++layoutRebuilds; }
    bool mainWindowExists() override { return mainWindow; }
    bool hintBusy() override { return busy; }

    std::vector<SoundId> sounds;
    std::vector<int> commands;
    int refreshes = 0, updates = 0, layoutRebuilds = 0, musicStarts = 0;
    bool musicIsPlaying = false, mainWindow = false, busy = false;
};

// A folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return dir; }

private:
    std::filesystem::path dir;
};

// A game state wired to a fake clock, a recording host and a real settings file.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();
    // Reopens the settings file, as a new start of the program would.
    void reopenStore();
    std::string storeFileText() const;

    FakeClock clock;
    RecordingHost host;
    TempDir folder;
    std::unique_ptr<WxSettingsStore> store;
    GameState game;
};

// The goal of a size, as a new game builds it.
Matrix goalBoard(std::uint32_t size);
Matrix boardFromRows(std::uint32_t size, const std::vector<int>& cellsFromLastRow);

} // namespace morvik::test
