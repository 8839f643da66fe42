#include "core/game_code.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/game_type.h"

namespace morvik {

namespace {

constexpr std::string_view kSymbols = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::uint64_t kBase = 31;
static_assert(kSymbols.size() == kBase);
constexpr std::size_t kPayloadSymbols = kGameCodeSymbols - 1;
constexpr std::size_t kGroup = 3;

// The types in the order they are numbered in a code. A code stores the type's place in
// this list, never its raw value, so a code cannot name a type the game does not have.
constexpr std::array<std::int32_t, 4> kCodeTypes{BASIC, FIXED, HIDDEN, ZEN};
// A tournament level is stored as 1 + level, 0 meaning no tournament; levels 0 to 3 are all a
// tournament has.
constexpr std::uint32_t kLevelSlots = 5;
// Everything but the seed: 5 sizes × 4 types × 5 level slots.
constexpr std::uint64_t kKinds = kBoardSizes.size() * kCodeTypes.size() * kLevelSlots;
constexpr std::uint64_t kSeeds = std::uint64_t{1} << 32;

constexpr std::uint64_t power(std::uint64_t base, std::size_t exponent) {
    std::uint64_t value = 1;
    for (std::size_t i = 0; i < exponent; ++i) value *= base;
    return value;
}
// Every description fits in the eight symbols, with room to spare for later kinds of game.
static_assert(kKinds * kSeeds <= power(kBase, kPayloadSymbols));

int symbolValue(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t at = kSymbols.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The position-weighted sum of the payload, weights 1 to 8.
int checkValue(const std::array<int, kPayloadSymbols>& digits) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) sum += static_cast<std::uint32_t>(i + 1) * digits[i];
    return static_cast<int>(sum % kBase);
}

template <typename Range>
int indexOf(const Range& range, std::int64_t value) {
    const auto it = std::find(range.begin(), range.end(), value);
    return it == range.end() ? -1 : static_cast<int>(it - range.begin());
}

} // namespace

std::string gameCode(const GameDesc& desc) {
    const int size = indexOf(kBoardSizes, desc.size);
    const int type = indexOf(kCodeTypes, desc.type);
    if (size < 0 || type < 0) return {};
    if (desc.tournamentLevel && *desc.tournamentLevel >= kLevelSlots - 1) return {};
    const std::uint64_t level = desc.tournamentLevel ? *desc.tournamentLevel + 1 : 0;
    const std::uint64_t kind = (static_cast<std::uint64_t>(size) * kCodeTypes.size() + type) * kLevelSlots + level;
    std::uint64_t value = kind * kSeeds + desc.seed;

    std::array<int, kPayloadSymbols> digits{};
    for (std::size_t i = digits.size(); i-- > 0;) {
        digits[i] = static_cast<int>(value % kBase);
        value /= kBase;
    }
    std::string code;
    for (std::size_t i = 0; i < kGameCodeSymbols; ++i) {
        if (i > 0 && i % kGroup == 0) code += '-';
        code += kSymbols[i < kPayloadSymbols ? digits[i] : checkValue(digits)];
    }
    return code;
}

std::optional<GameDesc> parseGameCode(std::string_view text) {
    std::array<int, kGameCodeSymbols> symbols{};
    std::size_t count = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-') continue;
        const int value = symbolValue(c);
        if (value < 0 || count == symbols.size()) return std::nullopt;
        symbols[count++] = value;
    }
    if (count != symbols.size()) return std::nullopt;
    std::array<int, kPayloadSymbols> digits{};
    std::copy_n(symbols.begin(), digits.size(), digits.begin());
    if (checkValue(digits) != symbols.back()) return std::nullopt;

    std::uint64_t value = 0;
    for (const int d : digits) value = value * kBase + static_cast<std::uint64_t>(d);
    const std::uint64_t kind = value / kSeeds;
    if (kind >= kKinds) return std::nullopt;
    const auto level = static_cast<std::uint32_t>(kind % kLevelSlots);
    const std::uint64_t sizeAndType = kind / kLevelSlots;
    GameDesc desc;
    desc.size = kBoardSizes[sizeAndType / kCodeTypes.size()];
    desc.type = kCodeTypes[sizeAndType % kCodeTypes.size()];
    desc.seed = static_cast<std::uint32_t>(value % kSeeds);
    if (level > 0) desc.tournamentLevel = level - 1;
    return desc;
}

} // namespace morvik
