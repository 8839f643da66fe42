#include "app/settings_text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace morvik {

SettingsText::SettingsText() = default;
SettingsText::~SettingsText() = default;
SettingsText::SettingsText(SettingsText&&) noexcept = default;
SettingsText& SettingsText::operator=(SettingsText&&) noexcept = default;

namespace {

// Counts what the toolkit reports while it parses: it reports every line it cannot make sense
// of and goes on with the rest.
class ProblemCounter final : public wxLog {
public:
    int problems = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) ++problems;
    }
};

int assertionsDuringParse = 0;

void countAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&) { ++assertionsDuringParse; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Whether the toolkit can take the line as it is. An entry line's name is read as the toolkit
// reads it (up to '=' or a space, a backslash escaping the next character); an empty name
// trips an assertion at the parse, and a name holding '/' or starting with the toolkit's
// "immutable" mark '!' (which it strips, leaving "!" empty) one when the entry is written back.
bool readableLine(const std::string& line) {
    if (line.find('\0') != std::string::npos) return false;
    std::size_t at = 0;
    while (at < line.size() && isSpace(line[at])) ++at;
    if (at == line.size() || line[at] == ';' || line[at] == '#' || line[at] == '[') return true;
    std::string name;
    for (; at < line.size() && line[at] != '=' && !isSpace(line[at]); ++at) {
        if (line[at] == '\\' && ++at == line.size()) break;
        name += line[at];
    }
    return !name.empty() && name[0] != '!' && name.find('/') == std::string::npos;
}

void collectEntries(wxFileConfig& config, const wxString& group, std::vector<std::pair<std::string, std::string>>& entries) {
    config.SetPath(group);
    const wxString prefix = group.EndsWith("/") ? group : group + "/";
    wxString name;
    long index = 0;
    for (bool more = config.GetFirstEntry(name, index); more; more = config.GetNextEntry(name, index)) {
        wxString value;
        config.Read(name, &value);
        entries.emplace_back((prefix + name).utf8_string(), value.utf8_string());
    }
    std::vector<wxString> groups;
    for (bool more = config.GetFirstGroup(name, index); more; more = config.GetNextGroup(name, index))
        groups.push_back(name);
    for (const wxString& child : groups) collectEntries(config, prefix + child, entries);
    config.SetPath(group);
}

} // namespace

SettingsText parseSettingsText(const std::string& bytes) {
    SettingsText text;
    text.bytes = bytes;
    std::string kept;
    kept.reserve(bytes.size());
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        if (readableLine(line)) kept.append(line).push_back('\n');
        else ++text.problems;
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }

    ProblemCounter counter;
    wxLog* const previousLog = wxLog::SetActiveTarget(&counter);
    assertionsDuringParse = 0;
    const wxAssertHandler_t previousAssert = wxSetAssertHandler(countAssertion);
    wxMemoryInputStream in(kept.data(), kept.size());
    text.config = std::make_unique<wxFileConfig>(in);
    wxSetAssertHandler(previousAssert);
    wxLog::SetActiveTarget(previousLog);
    text.toolkitAssertions = assertionsDuringParse;
    text.problems += counter.problems + assertionsDuringParse;
    // The values as stored: a "$HOME" in a player's name stays as it was typed.
    text.config->SetExpandEnvVars(false);
    return text;
}

SettingsText readSettingsFile(const std::string& file) {
    // Not blocking: a FIFO put where the file belongs must not hang the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        return parseSettingsText({});
    }
    if (static_cast<unsigned long long>(info.st_size) > kSettingsFileLimit) {
        ::close(fd);
        SettingsText text = parseSettingsText({});
        text.exists = text.tooLarge = true;
        return text;
    }
    std::string bytes;
    char buffer[65536];
    bool tooLarge = false;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file still growing as it is read stops at the limit as well.
        if (bytes.size() > kSettingsFileLimit) {
            tooLarge = true;
            break;
        }
    }
    ::close(fd);
    SettingsText text = parseSettingsText(tooLarge ? std::string() : bytes);
    text.exists = true;
    text.tooLarge = tooLarge;
    return text;
}

std::vector<std::pair<std::string, std::string>> settingsEntries(wxFileConfig& config) {
    std::vector<std::pair<std::string, std::string>> entries;
    const wxString path = config.GetPath();
    collectEntries(config, "/", entries);
    config.SetPath(path.empty() ? wxString("/") : path);
    return entries;
}

std::string settingsFileText(wxFileConfig& config) {
    wxMemoryOutputStream out;
    config.Save(out, wxConvUTF8);
    std::string bytes(out.GetLength(), '\0');
    if (!bytes.empty()) out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

} // namespace morvik
