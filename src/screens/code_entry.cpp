#include "screens/code_entry.h"

#include <wx/textdlg.h>

namespace morvik {

std::optional<std::string> askForGameCode(wxWindow* parent) {
    wxTextEntryDialog box(parent, "Type or paste a game code, such as 9VW-EZ9-NJQ:", kCodeEntryTitle);
    if (box.ShowModal() != wxID_OK) return std::nullopt;
    return box.GetValue().utf8_string();
}

} // namespace morvik
