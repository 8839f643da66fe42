#include "core/stored_words.h"

#include <charconv>

namespace morvik {

std::vector<std::string_view> storedWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (std::size_t space; (space = line.find(' ', start)) != std::string_view::npos; start = space + 1)
        words.push_back(line.substr(start, space - start));
    words.push_back(line.substr(start));
    return words;
}

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t low, std::int64_t high) {
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    if (digits.size() != text.size() && digits == "0") return std::nullopt;  // no minus zero
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

} // namespace morvik
