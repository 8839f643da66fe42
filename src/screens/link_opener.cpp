#include "screens/link_opener.h"

#include <memory>
#include <utility>

#include <gio/gio.h>
#include <wx/app.h>
#include <wx/process.h>
#include <wx/utils.h>

namespace morvik {

namespace {

// xdg-open's end: a non-zero status means it found nothing to open the address with (or the
// program it started failed). The object goes with the process.
class OpenerProcess final : public wxProcess {
public:
    explicit OpenerProcess(std::function<void()> failed) : cannotOpen(std::move(failed)) {}
    void OnTerminate(int, int status) override {
        if (status != 0 && cannotOpen) cannotOpen();
        delete this;
    }

private:
    std::function<void()> cannotOpen;
};

void openWithXdgOpen(const std::string& address, std::function<void()> cannotOpen) {
    auto process = std::make_unique<OpenerProcess>(cannotOpen);
    const wxString program = "xdg-open", argument = wxString::FromUTF8(address);
    const wchar_t* argv[] = {program.wc_str(), argument.wc_str(), nullptr};
    // Its output is the player's terminal's, as any program's the desktop starts.
    if (wxExecute(argv, wxEXEC_ASYNC, process.get()) > 0) {
        process.release();  // deleted as it ends
        return;
    }
    if (cannotOpen) cannotOpen();
}

bool openInBrowser(const std::string& address) {
    GAppInfo* browser = g_app_info_get_default_for_uri_scheme("https");
    if (!browser) return false;
    GList* uris = g_list_append(nullptr, const_cast<char*>(address.c_str()));
    GError* error = nullptr;
    const bool started = g_app_info_launch_uris(browser, uris, nullptr, &error);
    if (error) g_error_free(error);
    g_list_free(uris);
    g_object_unref(browser);
    return started;
}

} // namespace

void openOnDesktop(const std::string& address, std::function<void()> cannotOpen) {
    if (address.rfind("file:", 0) == 0) {
        if (!openInBrowser(address) && cannotOpen) cannotOpen();
        return;
    }
    openWithXdgOpen(address, std::move(cannotOpen));
}

} // namespace morvik
