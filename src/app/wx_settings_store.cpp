#include "app/wx_settings_store.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include <wx/fileconf.h>
#include <wx/stdpaths.h>

#include "app/durable_file.h"
#include "app/settings_text.h"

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
    // A write killed before its rename leaves its temporary files; the file itself is whole.
    ::unlink(durableTemporaryName(path).c_str());
    ::unlink(durableTemporaryName(backupFile()).c_str());
    open();
}

void WxSettingsStore::open() {
    SettingsText main = readSettingsFile(path);
    if (main.sound() || (!main.exists && !std::filesystem::exists(backupFile()))) {
        onDisk = main.bytes;
        fileGood = main.sound();
        config = std::move(main.config);
        return;
    }
    SettingsText backup = readSettingsFile(backupFile());
    const bool backupUsable = backup.exists && !backup.tooLarge && !backup.bytes.empty();
    // An empty file with nothing to recover is a configuration without entries, as ever.
    if (!backupUsable && (!main.exists || main.bytes.empty()) && !main.tooLarge) {
        config = std::move(main.config);
        return;
    }

    if (main.exists && !main.bytes.empty()) {
        // The damaged text is kept aside once; a clean file replaces it at once, or its garbage
        // would be reported at every start.
        const std::string copy = path + ".damaged";
        if (!replaceFileDurably(copy, main.bytes)) {
            // Without the copy the file is left as it is: its text is never thrown away unkept.
            config = std::move(main.config);
            keepAsItIs = true;
            return;
        }
        damaged = copy;
    } else if (main.tooLarge) {
        const std::string copy = path + ".damaged";
        if (std::rename(path.c_str(), copy.c_str()) != 0) {
            config = std::move(main.config);
            keepAsItIs = true;
            return;
        }
        damaged = copy;
    }

    // What the file still holds is newer than its last good copy: the copy fills the gaps.
    config = std::move(parseSettingsText({}).config);
    if (backupUsable) {
        restored = backupFile();
        for (const auto& [name, value] : settingsEntries(*backup.config)) config->Write(key(name), key(value));
    }
    for (const auto& [name, value] : settingsEntries(*main.config)) config->Write(key(name), key(value));
    flush();
}

WxSettingsStore::~WxSettingsStore() {
    if (config) flush();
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

bool WxSettingsStore::flush() {
    if (keepAsItIs) return false;
    const std::string bytes = settingsFileText(*config);
    // Nothing new: the disk has it already (or there is nothing at all to write yet).
    if (bytes == onDisk && (fileGood || bytes.empty())) return true;
    if (!replaceFileDurably(path, bytes, fileGood ? backupFile() : std::string())) return false;
    onDisk = bytes;
    fileGood = true;
    return true;
}

} // namespace morvik
