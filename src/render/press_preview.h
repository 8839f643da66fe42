#pragma once

#include "render/board_scene.h"

namespace morvik {

// Draws what a press on the hovered cell will do (BoardScene::pressPreview): light gold
// triangles at the ends of the row and column a press there slides; for a press that shears
// the board, red ones at the ends of every line and a red frame round the path it carries.
// The frames go under the keyboard's cursor, the triangles over it (at the board's edge the
// cursor's frame would hide those of its own cell). The shapes are worked out once a frame,
// by the caller, for both.
void drawPressPreviewFrames(const BoardScene& scene, const PressPreviewShapes& shapes);
void drawPressPreviewTicks(const BoardScene& scene, const PressPreviewShapes& shapes);

} // namespace morvik
