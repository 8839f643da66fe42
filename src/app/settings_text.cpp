#include "app/settings_text.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/text_file.h"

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
// reads it (everything up to '=', a backslash taking the next character as it is, trailing
// spaces trimmed, then the backslashes taken out); an empty name trips an assertion at the
// parse, and a name holding '/' or starting with the toolkit's "immutable" mark '!' (which it
// strips, leaving "!" empty) one when the entry is written back.
bool readableLine(const std::string& line) {
    if (line.find('\0') != std::string::npos) return false;
    std::size_t at = 0;
    while (at < line.size() && isSpace(line[at])) ++at;
    if (at == line.size() || line[at] == ';' || line[at] == '#' || line[at] == '[') return true;
    const std::size_t begin = at;
    for (; at < line.size() && line[at] != '='; ++at)
        if (line[at] == '\\' && ++at == line.size()) break;
    std::string raw = line.substr(begin, std::min(at, line.size()) - begin);
    while (!raw.empty() && (isSpace(raw.back()) || raw.back() == '\r' || raw.back() == '\n')) raw.pop_back();
    std::string name;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && ++i == raw.size()) break;
        name += raw[i];
    }
    // A name beginning or ending in a space would lose it when the entry is written back and
    // read again (the toolkit trims before it unescapes).
    return !name.empty() && name[0] != '!' && name.find('/') == std::string::npos && !isSpace(name.front()) &&
           !isSpace(name.back());
}

// A group line's group as the toolkit names it ("a//b/" and "a/b" are one group; "A" and "a"
// are one as well, see below), or nothing when the line is no complete group line. "." and
// ".." come out as themselves.
std::optional<std::string> groupOf(const std::string& line) {
    std::size_t at = line.find('[');
    std::string name;
    for (++at; at < line.size() && line[at] != ']'; ++at) {
        if (line[at] == '\\' && ++at == line.size()) break;
        name += line[at];
    }
    if (at >= line.size()) return std::nullopt;
    std::string group;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (slash > start) {
            group.push_back('/');
            group.append(name, start, slash - start);
        }
        start = slash + 1;
    }
    return group;
}

// The lines of one group, the first of them its group line (none for the root).
struct Section {
    std::vector<std::string> lines;
};

// The readable lines, each group's lines brought together under its first group line: the
// toolkit asserts on a group that comes twice, as in a file that was written twice into one.
// A group with "." or ".." in its name (never written by the game) is dropped with its lines.
std::string cleanedText(const std::string& bytes, int& problems) {
    std::vector<Section> sections(1);
    std::map<std::string, std::size_t> sectionOf{{"", 0}};
    std::size_t current = 0;
    bool dropping = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (!readableLine(line)) {
            ++problems;
            continue;
        }
        const std::size_t first = line.find_first_not_of(" \t\v\f");
        const std::optional<std::string> group =
            first != std::string::npos && line[first] == '[' ? groupOf(line) : std::nullopt;
        if (group) {
            dropping = group->find("/.") != std::string::npos &&
                       (group->find("/./") != std::string::npos || group->find("/../") != std::string::npos ||
                        group->ends_with("/.") || group->ends_with("/.."));
            if (dropping) {
                ++problems;
                continue;
            }
            // The toolkit compares group names without regard to (ASCII) case.
            std::string key = *group;
            for (char& c : key)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            const auto [found, added] = sectionOf.emplace(key, sections.size());
            if (added) {
                sections.emplace_back();
                sections.back().lines.push_back(std::move(line));
            } else if (found->second != 0) {
                ++problems;  // the group came before: its first group line stands for both
            }
            current = found->second;
            continue;
        }
        if (dropping) {
            ++problems;
            continue;
        }
        sections[current].lines.push_back(std::move(line));
    }
    std::string kept;
    kept.reserve(bytes.size());
    for (const Section& section : sections)
        for (const std::string& line : section.lines) kept.append(line).push_back('\n');
    return kept;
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
    const std::string kept = cleanedText(bytes, text.problems);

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
    // The one bounded reader: never waits on a FIFO put where the file belongs.
    std::string bytes;
    const TextFileRead read = readTextFile(file, bytes, kSettingsFileLimit);
    SettingsText text = parseSettingsText(bytes);
    text.exists = read == TextFileRead::Read || read == TextFileRead::TooLarge;
    text.tooLarge = read == TextFileRead::TooLarge;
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
