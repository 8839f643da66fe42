#pragma once

#include <functional>
#include <string>

namespace morvik {

// The game's one message box: a box with the caption (normally "Message"), an OK button,
// centred, with no parent. The same text goes to stderr as one line, so a player who started
// the game from a terminal (and a test driving the real program) can read it.
void showGameMessage(const std::string& text, const std::string& caption = "Message");

// Where messages go instead of a modal box (a test records them); an empty sink restores the box.
void setGameMessageSink(std::function<void(const std::string&)> sink);

// The message as one line: line breaks become spaces.
std::string oneLine(const std::string& text);

} // namespace morvik
