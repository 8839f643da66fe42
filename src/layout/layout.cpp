#include "layout/layout.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "core/file_lookup.h"
#include "core/text_file.h"

namespace morvik {

namespace {

// Only ASCII white space counts: bytes of other encodings are part of a key.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A decimal integer at the start of the token (digits followed by other characters still give
// the number). Returns false when the token does not start with one; `complete` tells whether
// the whole token was the number.
bool leadingInteger(const std::string& token, std::int32_t& value, bool& complete) {
    const char* begin = token.c_str();
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(begin, &end, 10);
    if (end == begin || !(begin[0] == '-' || begin[0] == '+' || (begin[0] >= '0' && begin[0] <= '9'))) return false;
    if (errno == ERANGE || parsed > INT32_MAX || parsed < INT32_MIN) return false;
    value = static_cast<std::int32_t>(parsed);
    complete = *end == '\0';
    return true;
}

// A file's numbers can be anything: results beyond the 32-bit range stop at its ends.
std::int32_t clampedInt32(double value) {
    if (value >= double(INT32_MAX)) return INT32_MAX;
    if (value <= double(INT32_MIN)) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

} // namespace

LayoutTable readLayout(std::istream& in, bool mainWindow) {
    LayoutTable table;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> parts = tokens(line);
        if (parts.empty()) continue;
        std::string key = parts[0];
        if (mainWindow)
            for (char& c : key)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');

        // The numbers stand in the order top, left, height, width.
        std::int32_t values[4] = {0, 0, 0, 0};
        for (std::size_t i = 1; i < parts.size() && i <= 4; ++i) {
            bool complete = false;
            if (!leadingInteger(parts[i], values[i - 1], complete)) break;
            if (!complete) break;
        }
        table[key] = LayoutRect{values[1], values[0], values[3], values[2]};
    }
    return table;
}

void fitLayout(LayoutTable& table, ScreenArea screen, bool fullScreen) {
    LayoutRect& background = table["background:"];
    if (fullScreen && background.width > 0 && background.height > 0) {
        // The window covers the screen; the rectangles keep their layout pixels and the window
        // scales them all by one factor when it draws and hit-tests.
        background = {0, 0, screen.width, screen.height};
        return;
    }
    background.x = clampedInt32((std::int64_t{screen.width} - background.width) / 2);
    background.y = clampedInt32((std::int64_t{screen.height} - background.height) / 2);
}

LayoutTable loadLayout(const std::string& path, bool mainWindow, ScreenArea screen, bool fullScreen) {
    const std::string resolved = resolvePath(path);
    std::string text;
    const TextFileRead read = readTextFile(resolved, text);
    if (const std::string problem = textFileProblem(resolved, read); !problem.empty())
        std::fprintf(stderr, "morvik: %s; the layout is left empty\n", problem.c_str());
    std::istringstream in(text);
    LayoutTable table = readLayout(in, mainWindow);
    if (mainWindow) fitLayout(table, screen, fullScreen);
    return table;
}

} // namespace morvik
