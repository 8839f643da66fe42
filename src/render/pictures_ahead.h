#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <wx/image.h>

#include "core/decoded_ahead.h"

namespace morvik {

class GameState;

// Only decoding happens on the worker (separate images, no window, no GL); whoever takes a
// picture uploads it on the main thread.
using PicturesAhead = DecodedAhead<wxImage>;

// Decodes a picture as loadPicture does (the 2x picture where the set asks for it), mirrored
// where the request says so; touches nothing else, so it runs on any thread.
bool decodeRequest(const PictureRequest& request, int pictureSet, wxImage& image);

// The program's pictures decoded ahead, decoded as loadPicture and loadMirroredPicture decode
// them; those two look here first.
PicturesAhead& picturesAhead();
// Bytes of the decoded pixels it holds, for the memory figures.
std::size_t bytesHeld(const PicturesAhead& pictures);

// Starts decoding the pictures the main window reads when it opens for the board size of
// `game`, in the set of the desktop's scale (the window does not exist yet). `whenDone` runs on
// the worker thread once they are decoded.
void decodeMainWindowPicturesAhead(const GameState& game, std::function<void()> whenDone = {});

// Gives freed memory (pictures, replaced textures, the help book's building) back to the system:
// the heap otherwise keeps the pages of the freed blocks between those still in use (several
// megabytes for the life of the program).
void returnFreedMemory();

// Turns the picture top to bottom in place (as the textures want it): unlike the toolkit's
// Mirror, no second copy of the pixels, which for a window's background is megabytes.
void flipTopToBottom(wxImage& image);

// The picture loadPicture gives, mirrored top to bottom: from the pictures decoded ahead when
// they hold it so.
bool loadMirroredPicture(const std::string& path, wxImage& image, int pictureSet);

} // namespace morvik
