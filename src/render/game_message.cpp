#include "render/game_message.h"

#include <wx/msgdlg.h>

namespace morvik {

namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> current;
    return current;
}

} // namespace

void showGameMessage(const std::string& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    wxMessageBox(wxString::FromUTF8(text), "Message", wxOK | wxCENTRE);
}

void setGameMessageSink(std::function<void(const std::string&)> replacement) { sink() = std::move(replacement); }

} // namespace morvik
