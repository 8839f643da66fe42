#include "app/play_keys.h"

#include <wx/defs.h>

#include "app/app_events.h"
#include "core/commands.h"
#include "core/panel_mode.h"
#include "app/morvik_app.h"
#include "screens/main_dlg.h"

namespace morvik {

namespace {

// The cell step of an arrow key, (rows, columns); (0, 0) for any other key.
std::pair<int, int> arrowStep(int keyCode) {
    switch (keyCode) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return {0, -1};
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return {0, 1};
    case WXK_UP:
    case WXK_NUMPAD_UP: return {-1, 0};
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return {1, 0};
    default: return {0, 0};
    }
}

} // namespace

bool playKey(MorvikApp& app, int keyCode, bool ctrlOrAlt, bool shift) {
    auto* window = dynamic_cast<MainDlg*>(app.mainWindow);
    if (!window || !window->boardWin() || ctrlOrAlt) return false;
    GLWin& board = *window->boardWin();
    const auto [rows, cols] = arrowStep(keyCode);
    if (rows != 0 || cols != 0) {
        if (shift)
            board.keyboard.slide(rows, cols);
        else
            board.keyboard.moveCursor(rows, cols);
    } else if (keyCode == 'H' || keyCode == 'h') {
        // As the hint button: the same command, queued the same way.
        app.QueueEvent(new wxCommandEvent(panelButtonEvent, BTN_HINT));
    } else if (keyCode == WXK_SPACE) {
        board.keyboard.swapAtCursor();
    } else {
        return false;
    }
    board.requestFrame();
    return true;
}

} // namespace morvik
