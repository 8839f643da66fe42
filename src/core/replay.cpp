#include "core/replay.h"

#include <cctype>
#include <charconv>

#include "core/evaluation.h"
#include "core/game_code.h"
#include "core/new_game.h"
#include "core/text_file.h"

namespace morvik {
namespace {

// A line of moves holds this many, so the file reads well in a text editor and a diff.
constexpr std::size_t kMovesPerLine = 16;

// Splits off the next line (without its end, and without a "\r" an editor may have added).
std::string_view nextLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The next word of `rest`, skipping blanks; empty at the end.
std::string_view nextWord(std::string_view& rest) {
    std::size_t start = 0;
    while (start < rest.size() && isBlank(rest[start])) ++start;
    std::size_t end = start;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    const std::string_view word = rest.substr(start, end - start);
    rest.remove_prefix(end);
    return word;
}

// A word quoted for a message: at most a few characters of it, unprintable bytes as "?", so a
// damaged file cannot fill or garble the message.
std::string quoted(std::string_view word) {
    std::string out = "'";
    for (std::size_t i = 0; i < word.size() && i < 24; ++i)
        out += std::isprint(static_cast<unsigned char>(word[i])) ? word[i] : '?';
    if (word.size() > 24) out += "...";
    return out + "'";
}

ReplayRead refused(std::string problem) {
    return ReplayRead{std::nullopt, std::move(problem)};
}

} // namespace

std::string replayText(const Replay& replay) {
    const std::string code = gameCode(replay.desc);
    if (code.empty() || replay.moves.size() > kReplayMoveLimit) return {};
    std::string text = std::string(kReplayFirstLine) + "\ncode " + code + "\nmoves " +
                       std::to_string(replay.moves.size()) + "\n";
    for (std::size_t i = 0; i < replay.moves.size(); ++i) {
        text += moveText(replay.moves[i]);
        text += (i + 1) % kMovesPerLine == 0 || i + 1 == replay.moves.size() ? '\n' : ' ';
    }
    return text;
}

ReplayRead readReplay(std::string_view text) {
    if (text.size() > kReplayFileLimitBytes) return refused("larger than a replay can be");
    std::string_view rest = text;
    if (nextLine(rest) != kReplayFirstLine)
        return refused("it does not start with \"" + std::string(kReplayFirstLine) + "\"");

    const std::string_view codeLine = nextLine(rest);
    if (!codeLine.starts_with("code ")) return refused("line 2 is not \"code\" and a game code");
    const std::string_view code = codeLine.substr(5);
    const std::optional<GameDesc> desc = parseGameCode(code);
    if (!desc) return refused(quoted(code) + " is not a game code");

    std::string_view countLine = nextLine(rest);
    if (!countLine.starts_with("moves ")) return refused("line 3 is not \"moves\" and their number");
    countLine.remove_prefix(6);
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(countLine.data(), countLine.data() + countLine.size(), count);
    if (error != std::errc{} || end != countLine.data() + countLine.size() || count > kReplayMoveLimit)
        return refused("line 3 does not give a number of moves up to " + std::to_string(kReplayMoveLimit));

    Replay replay{*desc, {}};
    replay.moves.reserve(count);
    Matrix board = newGame(*desc).start;
    const ColourGroups goalLines = colourGroupsOf(goalBoard(desc->size));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view word = nextWord(rest);
        if (word.empty())
            return refused("it announces " + std::to_string(count) + " moves but holds " + std::to_string(i));
        const std::optional<Move> move = parseMove(word);
        if (!move) return refused("move " + std::to_string(i + 1) + ", " + quoted(word) + ", is not a move");
        const Matrix before = board;
        // A move the game commits always changes the board; one that does not fit or changes
        // nothing was never played.
        if (!applyMoveTo(board, *move, goalLines) || board == before)
            return refused("move " + std::to_string(i + 1) + ", " + quoted(word) + ", does not replay on its board");
        replay.moves.push_back(*move);
    }
    if (!nextWord(rest).empty()) return refused("it holds more moves than the " + std::to_string(count) + " it announces");
    return ReplayRead{std::move(replay), {}};
}

ReplayRead readReplayFile(const std::string& path) {
    std::string text;
    switch (readTextFile(path, text, kReplayFileLimitBytes)) {
    case TextFileRead::Read: break;
    case TextFileRead::Missing: return refused("'" + path + "' does not exist");
    case TextFileRead::NotAFile: return refused("'" + path + "' is not a file that can be read");
    case TextFileRead::TooLarge:
        return refused("'" + path + "' has more than " + std::to_string(kReplayFileLimitBytes) + " bytes, more than any replay");
    }
    ReplayRead read = readReplay(text);
    if (!read.replay) read.problem = "'" + path + "' is not a replay: " + read.problem;
    return read;
}

} // namespace morvik
