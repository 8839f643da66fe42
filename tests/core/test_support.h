#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/wx_settings_store.h"
#include "core/clock.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/new_game.h"
#include "support/fake_clock.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace morvik::test {

using test::FakeClock;
using test::RecordingHost;
using test::TempDir;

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

using morvik::goalBoard;
Matrix boardFromRows(std::uint32_t size, const std::vector<int>& cellsFromLastRow);

} // namespace morvik::test
