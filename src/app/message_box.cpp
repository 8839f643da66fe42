#include "app/message_box.h"

#include <cstdio>

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

namespace morvik {

std::string oneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

void showMessage(const std::string& text) {
    std::fprintf(stderr, "morvik: %s\n", oneLine(text).c_str());
    std::fflush(stderr);
    // The toolkit's own box leaves the window title empty when the caption is its default
    // "Message"; the generic box always shows it.
    wxGenericMessageDialog box(nullptr, wxString::FromUTF8(text.c_str()), "Message", wxOK | wxCENTRE);
    box.ShowModal();
}

} // namespace morvik
