#pragma once

#include <string>
#include <vector>

namespace morvik {

// Keys named without the toolkit: a letter or digit is its upper-case character, Space and
// Escape their character codes, the rest numbers of their own. The application maps the
// toolkit's key codes onto these (app/key_codes.h).
enum KeyCode : int {
    KEY_ESCAPE = 27,
    KEY_SPACE = ' ',
    KEY_F1 = 0x10001,
    KEY_LEFT,
    KEY_RIGHT,
    KEY_UP,
    KEY_DOWN,
};

// What a key does on the main window: a command (through the one dispatcher), or a move of the
// keyboard cursor, a slide of its row or column, the swap at the cursor.
enum class KeyAction { Command, MoveCursor, Slide, Swap };

struct KeyBinding {
    int key;            // a KeyCode or an upper-case letter or digit
    bool ctrl;
    int shift;          // 0: without Shift, 1: with Shift, -1: either
    KeyAction action;
    int command = 0;    // for KeyAction::Command
    int rows = 0, columns = 0;  // the step of a cursor move or a slide
    const char* text = "";      // as the menu shows it beside its entry ("Ctrl+Shift+Z")
    // A key that plays the board: it acts only on the main window's board, and not with Alt.
    bool board = false;
};

// One line of the key list as the player reads it (--help, the help book, the README): the
// keys in short, what they do, and the bindings behind it. A line with no bindings is a key of
// another screen (Escape on the start screen), listed for the player all the same.
struct KeyLine {
    const char* keys;
    const char* what;
    std::vector<KeyBinding> bindings;
};

// Every key of the game, once.
const std::vector<KeyLine>& keyTable();

// The binding a key press on the main window matches, or nullptr. A control character (26 for
// Ctrl+Z, as the toolkit reports Ctrl with a letter) counts as its letter with Ctrl, and a lower-
// case letter as its upper case.
const KeyBinding* keyBindingFor(int key, bool ctrl, bool shift);

// The first binding's text for a command, as the menu shows it, or "".
std::string keyTextOfCommand(int command);

// The key list for a terminal: "keys  what" after `indent`, the keys padded to `keysWidth`
// and what they do broken into lines of at most 79 characters, under itself.
std::string keyListText(const std::string& indent, std::size_t keysWidth);
// Words of `text` put on lines of at most `width` characters: the first after `first`, the
// others after `next`, each line ended by a newline. A word longer than a line keeps a line.
std::string wrapWords(const std::string& text, const std::string& first, const std::string& next, std::size_t width);
// The key list as one sentence: "…; Ctrl+Z: undo; …".
std::string keyListSentence();

} // namespace morvik
