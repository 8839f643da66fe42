#include "app/wx_settings_store.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace morvik {

namespace {

const char* const kAppName = "MorvikAppDemo";

wxString key(const std::string& k) { return wxString::FromUTF8(k.c_str()); }

// Counts what the toolkit reports while it reads the file: it reports every line it cannot
// make sense of and goes on with the rest.
class ProblemCounter final : public wxLog {
public:
    int problems = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) ++problems;
    }
};

std::unique_ptr<wxFileConfig> openFile(const std::string& file) {
    return std::make_unique<wxFileConfig>(kAppName, wxEmptyString, key(file), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}

// Every entry under a group, with its full path and its text as stored.
void collectEntries(wxFileConfig& config, const wxString& group, std::vector<std::pair<wxString, wxString>>& entries) {
    config.SetPath(group);
    const wxString prefix = group.EndsWith("/") ? group : group + "/";
    wxString name;
    long index = 0;
    for (bool more = config.GetFirstEntry(name, index); more; more = config.GetNextEntry(name, index)) {
        wxString value;
        config.Read(name, &value);
        entries.emplace_back(prefix + name, value);
    }
    std::vector<wxString> groups;
    for (bool more = config.GetFirstGroup(name, index); more; more = config.GetNextGroup(name, index))
        groups.push_back(name);
    for (const wxString& child : groups) collectEntries(config, prefix + child, entries);
    config.SetPath(group);
}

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
    ProblemCounter counter;
    wxLog* const previous = wxLog::SetActiveTarget(&counter);
    config = openFile(file);
    wxLog::SetActiveTarget(previous);
    // A damaged file is reported line by line at every start and its garbage would be written
    // back at every flush: it is kept aside once and replaced by what could be read of it.
    if (counter.problems > 0 && std::filesystem::exists(file, ec)) replaceDamagedFile();
}

void WxSettingsStore::replaceDamagedFile() {
    std::vector<std::pair<wxString, wxString>> entries;
    // The values as stored, not with environment variables put in.
    config->SetExpandEnvVars(false);
    collectEntries(*config, "/", entries);
    config.reset();

    std::error_code ec;
    const std::string copy = path + ".damaged";
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    // Without the copy the file is left as it is: its text is never thrown away unkept.
    if (ec) {
        config = openFile(path);
        return;
    }
    damaged = copy;
    std::filesystem::remove(path, ec);
    config = openFile(path);
    for (const auto& [name, value] : entries) config->Write(name, value);
    config->Flush();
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

bool WxSettingsStore::flush() { return config->Flush(); }

} // namespace morvik
