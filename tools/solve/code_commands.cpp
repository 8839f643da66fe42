#include "tools/solve/code_commands.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/daily_game.h"
#include "core/game_code.h"
#include "core/game_state.h"
#include "core/game_type.h"
#include "core/matrix.h"

namespace morvik::solve {

namespace {

std::optional<std::uint32_t> wholeNumber(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> boardSize(const std::string& text) {
    const std::optional<std::uint32_t> size = wholeNumber(text);
    if (!size || !Matrix::isBoardSize(*size)) return std::nullopt;
    return size;
}

// The four type names in lower case, as the other subcommands take them.
std::optional<std::int32_t> gameTypeNamed(const std::string& text) {
    for (const std::int32_t type : {BASIC, FIXED, HIDDEN, ZEN}) {
        std::string name = gameTypeName(type);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == text) return type;
    }
    return std::nullopt;
}

} // namespace

int runCode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << "morvik-solve: code takes SIZE TYPE SEED\n";
        return 2;
    }
    const auto size = boardSize(args[0]);
    const auto type = gameTypeNamed(args[1]);
    const auto seed = wholeNumber(args[2]);
    if (!size) err << "morvik-solve: SIZE must be 3, 5, 7, 11 or 13, not '" << args[0] << "'\n";
    if (!type) err << "morvik-solve: TYPE must be basic, fixed, hidden or zen, not '" << args[1] << "'\n";
    if (!seed) err << "morvik-solve: SEED must be a whole number from 0 to 4294967295, not '" << args[2] << "'\n";
    if (!size || !type || !seed) return 2;
    out << gameCode({*size, *type, *seed}) << '\n';
    return 0;
}

int runBoard(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "morvik-solve: board takes one CODE\n";
        return 2;
    }
    const std::optional<GameDesc> desc = parseGameCode(args[0]);
    if (!desc) {
        err << "morvik-solve: '" << args[0] << "' is not a game code\n";
        return 2;
    }
    // The game puts a code's board in play this way, and writes its saved game with this text.
    GameState game;
    game.switches.sounds = false;
    game.switches.music = false;
    game.playGame(*desc);
    out << game.savedGameText();
    return 0;
}

int runDaily(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "morvik-solve: daily takes SIZE YYYY-MM-DD\n";
        return 2;
    }
    const auto size = boardSize(args[0]);
    const auto date = parseDate(args[1]);
    if (!size) err << "morvik-solve: SIZE must be 3, 5, 7, 11 or 13, not '" << args[0] << "'\n";
    if (!date) err << "morvik-solve: '" << args[1] << "' is not a day of the calendar written YYYY-MM-DD\n";
    if (!size || !date) return 2;
    out << dailyCode(*size, *date) << '\n';
    return 0;
}

} // namespace morvik::solve
