#include "app/required_check.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/file_lookup.h"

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
    }
    return named;
}

bool endsTheGame(const DataFileProblem& problem) {
    return problem.kind == DataFileProblem::Kind::OtherSize || !gameGoesOnWithout(problem.path);
}

// A box taller than this would not fit a small screen; the rest is counted.
constexpr std::size_t kLinesShown = 12;

} // namespace

std::uint64_t fileSizeOrZero(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : static_cast<std::uint64_t>(size);
}

std::optional<SizeMismatch> firstSizeMismatch(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table) {
    for (const auto& [path, expected] : table) {
        const std::uint64_t found = fileSizeOrZero(resolvePath(folder + path));
        if (found != 0 && found != expected) return SizeMismatch{path, expected, found};
    }
    return std::nullopt;
}

std::vector<DataFileProblem> dataFileProblems(const std::string& folder,
                                              const std::map<std::string, std::uint64_t>& table,
                                              const std::vector<std::string>& damaged,
                                              const std::function<bool(const std::string&)>& which) {
    std::vector<DataFileProblem> problems;
    std::vector<std::string> damagedKeys;
    for (const std::string& path : damaged) {
        if (which && !which(path)) continue;
        problems.push_back({path, DataFileProblem::Kind::Damaged});
        damagedKeys.push_back(lowerCase(path));
    }
    for (const auto& [path, expected] : table) {
        if (which && !which(path)) continue;
        if (std::find(damagedKeys.begin(), damagedKeys.end(), lowerCase(path)) != damagedKeys.end()) continue;
        const std::string file = resolvePath(folder + path);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            problems.push_back({path, DataFileProblem::Kind::Missing});
            continue;
        }
        const std::uint64_t found = fileSizeOrZero(file);
        if (found == 0 && expected != 0) problems.push_back({path, DataFileProblem::Kind::Empty});
        else if (found != expected) problems.push_back({path, DataFileProblem::Kind::OtherSize, expected, found});
    }
    // Those that end the game first: the player reads why before what else is amiss.
    std::stable_partition(problems.begin(), problems.end(), [](const DataFileProblem& p) { return endsTheGame(p); });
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
    return std::any_of(problems.begin(), problems.end(), [](const DataFileProblem& p) { return endsTheGame(p); });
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
