// The configuration file: any text is read without a toolkit assertion, and what could be read
// written back as the store replaces a damaged file reads again cleanly, every entry as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/settings_text.h"

namespace {

void abortOnAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&) { std::abort(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static wxInitializer toolkit;
    static const bool quiet = [] {
        wxLog::EnableLogging(false);
        wxSetAssertHandler(abortOnAssertion);
        return true;
    }();
    (void)quiet;
    const morvik::SettingsText read = morvik::parseSettingsText(std::string(reinterpret_cast<const char*>(data), size));
    if (read.toolkitAssertions != 0) std::abort();

    morvik::SettingsText clean = morvik::parseSettingsText({});
    const auto entries = morvik::settingsEntries(*read.config);
    for (const auto& [name, value] : entries) clean.config->Write(wxString::FromUTF8(name), wxString::FromUTF8(value));
    const morvik::SettingsText again = morvik::parseSettingsText(morvik::settingsFileText(*clean.config));
    if (again.problems != 0 || morvik::settingsEntries(*again.config) != entries) std::abort();
    return 0;
}
