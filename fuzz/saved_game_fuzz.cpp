// Saved games: the text kept in the settings file per player.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/play_move.h"

namespace {

// No data folder: new games use the built-in colours and no cell pictures.
void prepare(morvik::GameState& game) {
    game.tempPath = "/nonexistent/morvik-fuzz";
    game.fillScoreTables();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    morvik::GameState game;
    prepare(game);
    if (!game.loadGameText(text)) return 0;

    // A game that loaded is saved and loaded again unchanged.
    const std::string saved = game.savedGameText();
    morvik::GameState again;
    prepare(again);
    if (!again.loadGameText(saved)) __builtin_trap();
    if (again.savedGameText() != saved || !(again.currentBoard == game.currentBoard) ||
        again.hiddenCells != game.hiddenCells)
        __builtin_trap();
    // The loaded game is playable: evaluation and a move on the loaded boards.
    game.evaluate(true);
    morvik::playMove(game, morvik::Move::row(0, 1));
    game.undo();
    game.redo();
    return 0;
}
