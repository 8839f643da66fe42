#pragma once

#include "core/game_state.h"
#include "render/bitmap_font.h"
#include "render/picture_store.h"
#include "render/textures.h"

namespace morvik {

// What the panels draw with, in the panel canvas' own OpenGL context: its textures, the
// decoded pictures they are made from, and the bitmap font.
struct PanelResources {
    PanelResources(const GameState& game, PictureStore& pictures) : pictures(pictures), font(game) {
        textures.stallNotes = game.host;
    }

    PanelTextures textures;
    PictureStore& pictures;
    BitmapFont font;
};

} // namespace morvik
