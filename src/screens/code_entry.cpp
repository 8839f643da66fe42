#include "screens/code_entry.h"

#include <wx/textdlg.h>
#include <wx/window.h>

namespace morvik {

std::optional<std::string> askForGameCode(wxWindow* parent) {
    // The box opens on a press in the chooser, while the panel canvas holds the pointer for its
    // release: held, it would keep the clicks and the keys from the box's field.
    if (wxWindow* holder = wxWindow::GetCapture()) holder->ReleaseMouse();
    wxTextEntryDialog box(parent, "Type or paste a game code, such as 9VW-EZ9-NJQ:", kCodeEntryTitle);
    if (box.ShowModal() != wxID_OK) return std::nullopt;
    return box.GetValue().utf8_string();
}

} // namespace morvik
