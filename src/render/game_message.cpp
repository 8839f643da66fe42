#include "render/game_message.h"

#include <cstdio>

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

namespace morvik {

namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> current;
    return current;
}

} // namespace

std::string oneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

void showGameMessage(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "morvik: %s\n", oneLine(text).c_str());
    std::fflush(stderr);
    if (sink()) {
        sink()(text);
        return;
    }
    // The toolkit's own box leaves the window title empty when the caption is its default
    // "Message"; the generic box always shows it.
    wxGenericMessageDialog box(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(caption), wxOK | wxCENTRE);
    box.ShowModal();
}

void setGameMessageSink(std::function<void(const std::string&)> replacement) { sink() = std::move(replacement); }

} // namespace morvik
