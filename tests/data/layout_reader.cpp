#include "layout_reader.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace datatest {
namespace {

enum class Number { None, ThenOther, Whole };

// The leading decimal integer of token (optional sign): none, a number followed by other
// characters (it counts, and reading stops there), or the whole token.
Number leadingInt(const std::string& token, int& value) {
    size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    const size_t firstDigit = i;
    while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
    if (i == firstDigit) return Number::None;
    value = std::atoi(token.substr(0, i).c_str());
    return i == token.size() ? Number::Whole : Number::ThenOther;
}

} // namespace

Layout parseLayout(const std::string& text, bool lowerCaseKeys) {
    Layout layout;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key, token;
        if (!(words >> key)) continue;
        if (lowerCaseKeys)
            for (char& c : key)
                if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        int values[4] = {0, 0, 0, 0}; // top, left, height, width
        for (int i = 0; i < 4 && words >> token; ++i) {
            const Number read = leadingInt(token, values[i]);
            if (read != Number::Whole) break;
        }
        layout[key] = Rect{values[1], values[0], values[3], values[2]};
    }
    return layout;
}

} // namespace datatest
