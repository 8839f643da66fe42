#include "core/key_table.h"

#include "core/commands.h"

namespace morvik {

namespace {

KeyBinding command(int key, bool ctrl, int shift, int id, const char* text) {
    return {key, ctrl, shift, KeyAction::Command, id, 0, 0, text};
}

std::vector<KeyBinding> arrows(bool shift, KeyAction action) {
    return {{KEY_LEFT, false, shift, action, 0, 0, -1, "", true},
            {KEY_RIGHT, false, shift, action, 0, 0, 1, "", true},
            {KEY_UP, false, shift, action, 0, -1, 0, "", true},
            {KEY_DOWN, false, shift, action, 0, 1, 0, "", true}};
}

} // namespace

const std::vector<KeyLine>& keyTable() {
    static const std::vector<KeyLine> table = {
        {"Ctrl+1 \u2026 Ctrl+5",
         "new game of size 3, 5, 7, 11, 13",
         {command('1', true, -1, CMD_NEW_GAME_3, "Ctrl+1"), command('2', true, -1, CMD_NEW_GAME_5, "Ctrl+2"),
          command('3', true, -1, CMD_NEW_GAME_7, "Ctrl+3"), command('4', true, -1, CMD_NEW_GAME_11, "Ctrl+4"),
          command('5', true, -1, CMD_NEW_GAME_13, "Ctrl+5")}},
        {"Ctrl+R", "restart", {command('R', true, -1, CMD_RESTART, "Ctrl+R")}},
        {"Ctrl+Z", "undo", {command('Z', true, 0, CMD_UNDO, "Ctrl+Z")}},
        {"Ctrl+Y or Ctrl+Shift+Z",
         "redo",
         {command('Y', true, -1, CMD_REDO, "Ctrl+Y"), command('Z', true, 1, CMD_REDO, "Ctrl+Shift+Z")}},
        {"arrows", "move the cell cursor (it wraps like the board)", arrows(false, KeyAction::MoveCursor)},
        {"Shift+arrow", "slide the cursor's row (left, right) or column (up, down) by one cell",
         arrows(true, KeyAction::Slide)},
        {"Space", "on the free cell: the swap", {{KEY_SPACE, false, -1, KeyAction::Swap, 0, 0, 0, "", true}}},
        // The hint key is played on the board, so it takes no Ctrl: shown in the menu all the same.
        {"H", "a hint", {{'H', false, -1, KeyAction::Command, CMD_HINT, 0, 0, "H", true}}},
        {"Ctrl+C", "copy the game's code", {command('C', true, -1, CMD_COPY_GAME_CODE, "Ctrl+C")}},
        {"F1", "help contents (Escape closes it)", {command(KEY_F1, false, -1, CMD_HELP_CONTENTS, "F1")}},
        {"Escape", "skip the intro; on the start screen: quit", {}},
        {"Ctrl+Q", "quit", {command('Q', true, -1, CMD_QUIT, "Ctrl+Q")}},
    };
    return table;
}

const KeyBinding* keyBindingFor(int key, bool ctrl, bool shift) {
    if (key >= 1 && key <= 26) {
        key = 'A' + key - 1;
        ctrl = true;
    } else if (key >= 'a' && key <= 'z') {
        key = key - 'a' + 'A';
    }
    for (const KeyLine& line : keyTable())
        for (const KeyBinding& b : line.bindings) {
            if (b.key != key || b.ctrl != ctrl) continue;
            if (b.shift >= 0 && (b.shift == 1) != shift) continue;
            return &b;
        }
    return nullptr;
}

std::string keyTextOfCommand(int id) {
    for (const KeyLine& line : keyTable())
        for (const KeyBinding& b : line.bindings)
            if (b.action == KeyAction::Command && b.command == id) return b.text;
    return {};
}

namespace {

// Characters, not bytes, of UTF-8 text (the ellipsis is one character of three bytes).
std::size_t shownWidth(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

std::string wrapWords(const std::string& text, const std::string& first, const std::string& next, std::size_t width) {
    std::string out, line = first;
    std::size_t lineWidth = shownWidth(first);
    bool lineHasWord = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::string word = text.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? text.size() : space + 1;
        if (word.empty()) continue;
        const std::size_t wordWidth = shownWidth(word);
        if (lineHasWord && lineWidth + 1 + wordWidth > width) {
            out += line + "\n";
            line = next;
            lineWidth = shownWidth(next);
            lineHasWord = false;
        }
        if (lineHasWord) {
            line += ' ';
            ++lineWidth;
        }
        line += word;
        lineWidth += wordWidth;
        lineHasWord = true;
    }
    return out + line + "\n";
}

std::string keyListText(const std::string& indent, std::size_t keysWidth) {
    std::string text;
    const std::string under = indent + std::string(keysWidth, ' ');
    for (const KeyLine& line : keyTable()) {
        std::string keys = line.keys;
        const std::size_t shown = shownWidth(keys);
        keys += std::string(shown < keysWidth ? keysWidth - shown : 1, ' ');
        text += wrapWords(line.what, indent + keys, under, 79);
    }
    return text;
}

std::string keyListSentence() {
    std::string text;
    for (const KeyLine& line : keyTable()) {
        if (!text.empty()) text += "; ";
        text += std::string(line.keys) + ": " + line.what;
    }
    return text;
}

} // namespace morvik
