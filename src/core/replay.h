#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_desc.h"
#include "core/move.h"

namespace morvik {

// A game as a player can keep and share it: the description its board is drawn from and the
// moves played on it from its start, in order. Played again from newGame(desc).start the moves
// give back every board the game went through (docs/formats.md, "Replays").
struct Replay {
    GameDesc desc;
    std::vector<Move> moves;
    bool operator==(const Replay&) const = default;
};

// A replay file holds text only; one past this is no replay the game wrote (100000 moves of
// the longest text fit well inside), and is refused before it is read whole.
inline constexpr std::size_t kReplayFileLimitBytes = std::size_t{1} << 20;
// The most moves a replay may carry: a bound on the work of reading one.
inline constexpr std::size_t kReplayMoveLimit = 100000;

// The first line of every replay: the format's name and its version.
inline constexpr std::string_view kReplayFirstLine = "morvik replay 1";

// The text of a replay; empty when its description has no game code (it could not be read
// back) or it carries more than kReplayMoveLimit moves.
std::string replayText(const Replay& replay);

struct ReplayRead {
    std::optional<Replay> replay;
    // Why the text is no replay: one line for a message, without the file's name.
    std::string problem;
};

// Reads a replay's text (from a file: outside input). The text must be the first line, the
// code of a game and exactly as many moves as it announces, every one of which fits the board
// it is played on and changes it; anything else is refused with the reason.
ReplayRead readReplay(std::string_view text);

// Reads the replay file at `path`: a missing file, one that is not a regular file, one past
// kReplayFileLimitBytes and one whose text is no replay are refused, the problem naming the file.
ReplayRead readReplayFile(const std::string& path);

} // namespace morvik
