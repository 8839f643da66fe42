#include "app/play_keys.h"

#include <wx/defs.h>

#include "app/morvik_app.h"
#include "core/key_table.h"
#include "screens/main_dlg.h"

namespace morvik {

int keyOfToolkitCode(int toolkitCode) {
    switch (toolkitCode) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return KEY_LEFT;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return KEY_RIGHT;
    case WXK_UP:
    case WXK_NUMPAD_UP: return KEY_UP;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return KEY_DOWN;
    case WXK_F1: return KEY_F1;
    case WXK_SPACE: return KEY_SPACE;
    case WXK_ESCAPE: return KEY_ESCAPE;
    default: return toolkitCode;
    }
}

bool runKey(MorvikApp& app, const KeyBinding& binding, bool altDown) {
    if (!binding.board) {
        app.chooseCommand(binding.command);
        return true;
    }
    auto* window = dynamic_cast<MainDlg*>(app.mainWindow);
    if (!window || !window->boardWin() || altDown) return false;
    GLWin& board = *window->boardWin();
    switch (binding.action) {
    // As the hint button: the same command, queued the same way.
    case KeyAction::Command: app.game.host->queueCommand(binding.command); break;
    case KeyAction::MoveCursor: board.keyboard.moveCursor(binding.rows, binding.columns); break;
    case KeyAction::Slide: board.keyboard.slide(binding.rows, binding.columns); break;
    case KeyAction::Swap: board.keyboard.swapAtCursor(); break;
    }
    board.requestFrame();
    return true;
}

} // namespace morvik
