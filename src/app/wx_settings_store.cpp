#include "app/wx_settings_store.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <wx/fileconf.h>
#include <wx/stdpaths.h>

namespace morvik {

namespace {

const char* const kAppName = "MorvikAppDemo";

wxString key(const std::string& k) { return wxString::FromUTF8(k.c_str()); }

} // namespace

std::string WxSettingsStore::defaultFile() {
    // The XDG layout puts the file where a Linux user expects it instead of a dot-file in home.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    std::string folder;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        folder = xdg;
    else
        folder = (wxStandardPaths::Get().GetUserConfigDir()).utf8_string();
    return folder + "/" + kAppName + ".conf";
}

WxSettingsStore::WxSettingsStore() : WxSettingsStore(defaultFile()) {}

WxSettingsStore::WxSettingsStore(const std::string& file) : path(file) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    config = std::make_unique<wxFileConfig>(kAppName, wxEmptyString, key(file), wxEmptyString,
                                            wxCONFIG_USE_LOCAL_FILE);
}

WxSettingsStore::~WxSettingsStore() {
    if (config) config->Flush();
}

bool WxSettingsStore::has(const std::string& k) const { return config->HasEntry(key(k)); }

long WxSettingsStore::readLong(const std::string& k, long fallback) const {
    long value = fallback;
    config->Read(key(k), &value, fallback);
    return value;
}

bool WxSettingsStore::readBool(const std::string& k, bool fallback) const {
    bool value = fallback;
    config->Read(key(k), &value, fallback);
    return value;
}

bool WxSettingsStore::readString(const std::string& k, std::string& text) const {
    wxString value;
    if (!config->Read(key(k), &value)) return false;
    text = value.utf8_string();
    return true;
}

void WxSettingsStore::writeLong(const std::string& k, long value) { config->Write(key(k), value); }

void WxSettingsStore::writeBool(const std::string& k, bool value) { config->Write(key(k), value); }

void WxSettingsStore::writeString(const std::string& k, const std::string& value) {
    config->Write(key(k), wxString::FromUTF8(value.c_str()));
}

void WxSettingsStore::flush() { config->Flush(); }

} // namespace morvik
