#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace morvik {

// A required file whose size differs from the size the data set was made with.
struct SizeMismatch {
    std::string path;
    std::uint64_t expected = 0;
    std::uint64_t found = 0;
};

// The size of a file in bytes; 0 when it is missing or is not a regular file.
std::uint64_t fileSizeOrZero(const std::string& path);

// Compares every file of the table (path relative to folder, matched without regard to case)
// with its expected size. A missing or empty file is accepted here; dataFileProblems tells of
// those. The first file of another size is returned.
std::optional<SizeMismatch> firstSizeMismatch(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table);

// What is wrong with one file of the data set.
struct DataFileProblem {
    enum class Kind { Missing, Damaged, Empty, OtherSize, TooLarge };
    std::string path;  // relative to the data folder, as the table or the archive spells it
    Kind kind = Kind::Missing;
    std::uint64_t expected = 0, found = 0;  // for OtherSize; found for TooLarge
    // Whether the game cannot go on: see dataFileProblems.
    bool ends = false;
    bool operator==(const DataFileProblem&) const = default;
};

// The problems of a data folder: every file of the table that is missing, empty or of another
// size; every file of `needed` (files that must be there, whatever their size: a size
// folder's pictures and layout) that is missing, empty or, a text file, larger than
// kTextFileLimitBytes; and every member the archive could not unpack (`damaged`, paths under
// the data folder, listed or not). `which` limits the check to the paths it accepts (all when
// empty). A damaged member is told as damaged, not as missing too. A problem ends the game
// when the file is of another size or too large (a file of some other data set), or when a
// listed or needed file the game cannot go on without (gameGoesOnWithout) is missing,
// damaged or empty; any other damaged member is only left out. Those that end the game come
// first.
std::vector<DataFileProblem> dataFileProblems(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table,
                                              const std::vector<std::string>& damaged,
                                              const std::function<bool(const std::string& path)>& which = {},
                                              const std::vector<std::string>& needed = {});

// Whether the game can go on without the file, missing, damaged or empty: a sound (it stays
// silent), the music, the intro video (the start screen shows its still), a help page, the
// colours (the built-in ones stand in) and the files the game does not read. The pictures and
// the layouts of the screens are needed: without one a screen cannot be drawn.
bool gameGoesOnWithout(const std::string& path);

// Whether any of the problems ends the game.
bool endsTheGame(const std::vector<DataFileProblem>& problems);

// The one message telling every problem, by file and what is wrong with it, and what happens
// now: "Aborting." when the problems end the game, else that it goes on without those files.
std::string dataProblemsMessage(const std::vector<DataFileProblem>& problems);

} // namespace morvik
