#pragma once

#include <optional>
#include <string>

class wxWindow;

namespace morvik {

// The title of the box that asks for a game code; tests find the box by it.
inline constexpr const char* kCodeEntryTitle = "Play a code";

// Asks the player for a game code in the toolkit's own text box over `parent`: a code is
// usually pasted from a message or a page, and the toolkit's entry has the clipboard, the
// selection and the desktop's input methods that the game's bitmap font could not offer. The
// text as typed, or nothing when the box was cancelled.
std::optional<std::string> askForGameCode(wxWindow* parent);

} // namespace morvik
