#pragma once

#include <gtest/gtest.h>

#include "core/game_desc.h"
#include "core/new_game.h"
#include "core/saved_game.h"

namespace morvik::test {

// A saved game that holds the game the description makes, before its first move: the board a
// game code or a fixed seed promises, wherever it was started.
inline void expectFreshStartOf(const SavedGame& saved, const GameDesc& desc) {
    const GameStart start = newGame(desc);
    EXPECT_EQ(saved.size, desc.size);
    EXPECT_EQ(saved.type, desc.type);
    EXPECT_EQ(saved.goal, start.goal);
    EXPECT_EQ(saved.start, start.start);
    EXPECT_EQ(saved.current, start.start);
    EXPECT_EQ(saved.hidden, start.hidden);
    EXPECT_EQ(saved.moves, 0u);
}

} // namespace morvik::test
