#include "app/required_check.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/file_lookup.h"
#include "core/text_file.h"

namespace morvik {

namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string describe(const DataFileProblem& problem) {
    const std::string named = "the data file '" + problem.path + "'";
    switch (problem.kind) {
    case DataFileProblem::Kind::Missing: return named + " is missing";
    case DataFileProblem::Kind::Damaged: return named + " is damaged in the data archive";
    case DataFileProblem::Kind::Empty: return named + " is empty";
    case DataFileProblem::Kind::OtherSize:
        return named + " has " + std::to_string(problem.found) + " bytes instead of " + std::to_string(problem.expected);
    case DataFileProblem::Kind::TooLarge:
        return named + " has " + std::to_string(problem.found) + " bytes, more than any data file";
    }
    return named;
}

// A box taller than this would not fit a small screen; the rest is counted.
constexpr std::size_t kLinesShown = 12;

} // namespace

std::uint64_t fileSizeOrZero(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // On failure file_size gives the largest uintmax_t, so the error is tested before the value is
    // used.
    return ec ? 0 : static_cast<std::uint64_t>(size);
}

std::optional<SizeMismatch> firstSizeMismatch(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table) {
    for (const auto& [path, expected] : table) {
        // Joined without a separator, so folder must end in one.
        const std::uint64_t found = fileSizeOrZero(resolvePath(folder + path));
        if (found != 0 && found != expected) return SizeMismatch{path, expected, found};
    }
    return std::nullopt;
}

std::vector<DataFileProblem> dataFileProblems(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table,
                                              const std::vector<std::string>& damaged,
                                              const std::function<bool(const std::string&)>& which,
                                              const std::vector<std::string>& needed) {
    using Kind = DataFileProblem::Kind;
    // Every path checked, by its lower-case spelling, so each file is told once.
    std::set<std::string> told;
    std::set<std::string> mustBeThere;
    for (const auto& [path, size] : table) mustBeThere.insert(lowerCase(path));
    for (const std::string& path : needed) mustBeThere.insert(lowerCase(path));

    std::vector<DataFileProblem> problems;
    for (const std::string& path : damaged) {
        if ((which && !which(path)) || !told.insert(lowerCase(path)).second) continue;
        problems.push_back({path, Kind::Damaged, 0, 0, mustBeThere.count(lowerCase(path)) && !gameGoesOnWithout(path)});
    }
    // A file that is there, looked at: nothing when it is as it should be.
    const auto look = [&](const std::string& path, std::optional<std::uint64_t> expected) {
        if ((which && !which(path)) || !told.insert(lowerCase(path)).second) return;
        const std::string file = resolvePath(folder + path);
        const bool spare = gameGoesOnWithout(path);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            problems.push_back({path, Kind::Missing, 0, 0, !spare});
            return;
        }
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        const std::uint64_t found = ec ? 0 : size;
        if (found == 0 && expected != std::uint64_t{0}) problems.push_back({path, Kind::Empty, 0, 0, !spare});
        else if (expected && found != *expected) problems.push_back({path, Kind::OtherSize, *expected, found, true});
        else if (!expected && endsWith(lowerCase(path), ".dat") && found > kTextFileLimitBytes)
            problems.push_back({path, Kind::TooLarge, 0, found, true});
    };
    for (const auto& [path, expected] : table) look(path, expected);
    for (const std::string& path : needed) look(path, std::nullopt);
    // Those that end the game first: the player reads why before what else is amiss.
    std::stable_partition(problems.begin(), problems.end(), [](const DataFileProblem& p) { return p.ends; });
    return problems;
}

bool gameGoesOnWithout(const std::string& path) {
    const std::string name = lowerCase(path);
    if (name.rfind("help/", 0) == 0) return true;
    for (const char* kind : {".wav", ".ogg", ".avi", ".ttf", ".pk"})
        if (endsWith(name, kind)) return true;
    if (endsWith(name, "boje.dat")) return true;
    // Layouts the screens do not read.
    for (const char* unread : {"prozori-fs.dat", "copy of prozori-shaped.dat", "matrix_menu.dat"})
        if (endsWith(name, unread)) return true;
    return !endsWith(name, ".png") && !endsWith(name, ".dat");
}

bool endsTheGame(const std::vector<DataFileProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(), [](const DataFileProblem& p) { return p.ends; });
}

std::string dataProblemsMessage(const std::vector<DataFileProblem>& problems) {
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < kLinesShown; ++i) {
        std::string line = describe(problems[i]);
        if (text.empty()) line[0] = 'T';
        text += line + ".\n";
    }
    if (problems.size() > kLinesShown)
        text += "And " + std::to_string(problems.size() - kLinesShown) + " more files of the data set.\n";
    if (endsTheGame(problems)) return text + "Aborting.";
    return text + (problems.size() == 1 ? "The game goes on without it." : "The game goes on without them.");
}

} // namespace morvik
