#pragma once

#include "play/keyboard_play.h"
#include "render/board_scene.h"

namespace morvik {

// Draws the keyboard's cell cursor over the board: a light frame with a dark rim, so it reads
// on every piece colour. Nothing is drawn until the keyboard is used.
void drawKeyboardCursor(const KeyboardPlay& keyboard, const BoardScene& scene);

} // namespace morvik
