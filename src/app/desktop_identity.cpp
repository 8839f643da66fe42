#include "app/desktop_identity.h"

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <system_error>

#include <wx/intl.h>
#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "program_info.h"
#include "screens/window_identity.h"

namespace morvik {

namespace {

constexpr const char* kDomain = "morvik";

std::filesystem::path catalogFile(const std::filesystem::path& localeFolder, const wxString& language) {
    return localeFolder / language.utf8_string() / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
}

// The toolkit's file loader searches every folder ever added and the system's own: this one
// knows the game's folder only, so another program's "morvik.mo" is never taken.
class GameCatalogLoader final : public wxTranslationsLoader {
public:
    explicit GameCatalogLoader(std::filesystem::path folder) : localeFolder(std::move(folder)) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& language) override {
        const std::filesystem::path file = catalogFile(localeFolder, language);
        std::error_code ec;
        if (domain != kDomain || !std::filesystem::is_regular_file(file, ec)) return nullptr;
        // The toolkit's own complaint is replaced by the game's, which says what follows.
        wxLogNull quiet;
        wxMsgCatalog* catalog = wxMsgCatalog::CreateFromFile(wxString::FromUTF8(file.string()), domain);
        if (!catalog) {
            std::fprintf(stderr, "morvik: the message catalog '%s' could not be read: the game's texts stay in English\n",
                         file.string().c_str());
            std::fflush(stderr);
        }
        return catalog;
    }

    wxArrayString GetAvailableTranslations(const wxString& domain) const override {
        wxArrayString languages;
        std::error_code ec;
        if (domain != kDomain) return languages;
        for (const auto& entry : std::filesystem::directory_iterator(localeFolder, ec)) {
            const wxString language = wxString::FromUTF8(entry.path().filename().string());
            if (std::filesystem::is_regular_file(catalogFile(localeFolder, language), ec)) languages.Add(language);
        }
        return languages;
    }

private:
    std::filesystem::path localeFolder;
};

// The player's languages, most wanted first, as gettext reads them from the environment (the
// toolkit's own look-up knows only the locales installed on the system): LANGUAGE's list, then
// the first of LC_ALL, LC_MESSAGES and LANG; without codeset or modifier ("de_AT.UTF-8" is "de_AT").
std::vector<wxString> wantedLanguages() {
    std::vector<wxString> wanted;
    auto add = [&wanted](wxString name) {
        name = name.BeforeFirst('.').BeforeFirst('@');
        if (!name.empty() && name != "C" && name != "POSIX") wanted.push_back(name);
    };
    if (const char* list = std::getenv("LANGUAGE"))
        for (const wxString& name : wxSplit(wxString::FromUTF8(list), ':')) add(name);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            add(wxString::FromUTF8(value));
            break;
        }
    return wanted;
}

// The player's language among those with a catalog: itself, its base language, or English.
wxString chosenLanguage(const wxArrayString& available) {
    for (const wxString& name : wantedLanguages()) {
        if (available.Index(name) != wxNOT_FOUND) return name;
        const wxString base = name.BeforeFirst('_');
        if (available.Index(base) != wxNOT_FOUND) return base;
    }
    return "en";
}

} // namespace

bool readMessageCatalog(const std::string& dataFolder) {
    auto* translations = new wxTranslations;
    auto* loader = new GameCatalogLoader(std::filesystem::path(dataFolder) / "locale");
    const wxString language = chosenLanguage(loader->GetAvailableTranslations(kDomain));
    translations->SetLoader(loader);
    translations->SetLanguage(language);
    // Replaces (and deletes) a catalog read before.
    wxTranslations::Set(translations);
    translations->AddCatalog(kDomain);
    return translations->IsLoaded(kDomain);
}

wxString mainWindowTitle() {
    const wxString title = wxGetTranslation("MainDlg");
    return title == "MainDlg" ? wxString(kGameWindowTitle) : title;
}

std::string iconThemeFolder(const std::string& dataFolder) {
    for (const char* relative : {MORVIK_ICON_FOLDER_FROM_DATA, MORVIK_BUILD_ICON_FOLDER_FROM_DATA}) {
        const std::filesystem::path folder = (std::filesystem::path(dataFolder) / relative).lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec)) return folder.string();
    }
    return {};
}

std::string iconName() { return MORVIK_APP_ID; }

} // namespace morvik
