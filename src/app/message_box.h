#pragma once

#include <string>

namespace morvik {

// Shows one of the game's messages: a box with the caption "Message", an OK button, centred,
// with no parent. The same text goes to stderr as one line, so a player who started the game
// from a terminal (and a test) can read it.
void showMessage(const std::string& text);

// The message as one line: line breaks become spaces.
std::string oneLine(const std::string& text);

} // namespace morvik
