#pragma once

#include <functional>
#include <string>

namespace morvik {

// A failure the player must see: a message box captioned "Message" (OK, centred, no parent).
void showGameMessage(const std::string& text);

// Where messages go instead of a modal box (a test records them); an empty sink restores the box.
void setGameMessageSink(std::function<void(const std::string&)> sink);

} // namespace morvik
