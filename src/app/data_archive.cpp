#include "app/data_archive.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "app/entry_name.h"
#include "core/file_lookup.h"

namespace morvik {

namespace {

constexpr std::array<int, 3> kRequiredSizes{3, 5, 7};
constexpr std::array<int, 2> kOptionalSizes{11, 13};
const char* const kHelpFolder = "Help";

std::string sizeFolder(int size) { return "MV" + std::to_string(size); }

// One entry of the archive with its path split at "/".
struct Entry {
    std::unique_ptr<wxZipEntry> zip;
    std::vector<std::string> parts;
    bool isDir = false;
};

// The archive's catalogue, read once from its central directory, and the stream its files
// are opened from.
class Archive {
public:
    explicit Archive(const std::string& path) {
        // A missing or damaged archive gets one message of the game's own; the toolkit's
        // complaints about it would only repeat that.
        wxLogNull quiet;
        file = std::make_unique<wxFFileInputStream>(wxString::FromUTF8(path.c_str()));
        if (!file->IsOk()) return;
        opened = true;
        zip = std::make_unique<wxZipInputStream>(*file, wxConvUTF8);
        while (wxZipEntry* raw = zip->GetNextEntry()) {
            Entry entry;
            entry.zip.reset(raw);
            entry.isDir = raw->IsDir();
            const std::string name = raw->GetName(wxPATH_UNIX).utf8_string();
            std::string_view path = name;
            if (entry.isDir && !path.empty() && path.back() == '/') path.remove_suffix(1);
            entry.parts = entryPathParts(path);
            entries.push_back(std::move(entry));
        }
        // A zip file's catalogue ends cleanly even when it lists nothing; anything else is
        // not a zip file.
        catalogueRead = zip->GetLastError() == wxSTREAM_EOF;
    }

    // Whether any entry lies in the top-level folder of that name (spelling aside).
    bool hasFolder(const std::string& folder) const {
        const std::string key = lowerCase(folder);
        for (const Entry& e : entries)
            if (e.parts.size() > 1 || e.isDir)
                if (lowerCase(e.parts.front()) == key) return true;
        return false;
    }

    bool opened = false;
    bool catalogueRead = false;
    std::vector<Entry> entries;
    std::unique_ptr<wxFFileInputStream> file;
    std::unique_ptr<wxZipInputStream> zip;
};

// Writes one entry to target, replacing an older file of that name. The file is created
// afresh and never through a symbolic link. False when the file cannot be written; a damaged
// entry leaves no file behind and counts as written, so one bad picture does not stop the game.
bool writeEntry(Archive& archive, Entry& entry, const std::string& target) {
    if (!archive.zip->OpenEntry(*entry.zip)) {
        std::fprintf(stderr, "morvik: cannot read '%s' in the data archive\n", target.c_str());
        return true;
    }
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) return false;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::vector<char> buffer(1 << 16);
    bool written = true;
    for (;;) {
        archive.zip->Read(buffer.data(), buffer.size());
        const std::size_t got = archive.zip->LastRead();
        for (std::size_t done = 0; done < got && written;) {
            const ssize_t n = ::write(fd, buffer.data() + done, got - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) written = false;
            else done += static_cast<std::size_t>(n);
        }
        if (!written || got == 0 || !archive.zip->IsOk()) break;
    }
    const bool damaged = archive.zip->GetLastError() != wxSTREAM_EOF && archive.zip->GetLastError() != wxSTREAM_NO_ERROR;
    archive.zip->CloseEntry();
    if (::close(fd) != 0) written = false;
    if (written && damaged) {
        std::fprintf(stderr, "morvik: '%s' is damaged in the data archive\n", target.c_str());
        ::unlink(target.c_str());
    }
    return written;
}

bool makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) return true;
    struct stat info {};
    return errno == EEXIST && ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The files lying directly in a top-level folder, with safe names.
std::vector<Entry*> filesIn(Archive& archive, const std::string& folder) {
    const std::string key = lowerCase(folder);
    std::vector<Entry*> found;
    for (Entry& e : archive.entries)
        if (!e.isDir && e.parts.size() == 2 && lowerCase(e.parts[0]) == key && isSafeEntryName(e.parts[1]))
            found.push_back(&e);
    return found;
}

// One step of unpacking: an entry written to its path under the data folder, or a folder made
// there (entry null).
struct Step {
    Entry* entry = nullptr;
    std::string path;  // relative to the data folder, "/" between folders
};

// Makes the folders of a relative path under root, one level at a time.
bool makeFolders(const std::string& root, const std::string& relative, bool includingLast) {
    std::string path = root;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = relative.find('/', from);
        if (slash == std::string::npos) break;
        path += relative.substr(from, slash - from);
        if (!makeFolder(path)) return false;
        path += "/";
        from = slash + 1;
    }
    return !includingLast || makeFolder(path + relative.substr(from));
}

bool runStep(Archive& archive, const Step& step, const std::string& tempPath) {
    if (!step.entry) return makeFolders(tempPath, step.path, true);
    return makeFolders(tempPath, step.path, false) && writeEntry(archive, *step.entry, tempPath + step.path);
}

// The files of one size folder, after the folder itself.
void planSizeFolder(Archive& archive, int size, std::vector<Step>& plan) {
    plan.push_back({nullptr, sizeFolder(size)});
    for (Entry* e : filesIn(archive, sizeFolder(size))) plan.push_back({e, sizeFolder(size) + "/" + e->parts[1]});
}

// The help pictures keep their sub-folders ("Help/GeneralHelp", "Help/ContextHelp").
void planHelp(Archive& archive, std::vector<Step>& plan) {
    const std::string key = lowerCase(kHelpFolder);
    for (Entry& e : archive.entries) {
        if (e.isDir || e.parts.size() < 2 || lowerCase(e.parts[0]) != key) continue;
        bool safe = true;
        for (std::size_t i = 1; i < e.parts.size(); ++i) safe = safe && isSafeEntryName(e.parts[i]);
        if (!safe) continue;
        std::string path = kHelpFolder;
        for (std::size_t i = 1; i < e.parts.size(); ++i) path += "/" + e.parts[i];
        plan.push_back({&e, path});
    }
}

// What keeps the file from being read as a data archive, told so that the player can act on
// it; empty when it is a zip file.
std::string archiveProblem(const std::string& path, const Archive& archive) {
    std::error_code ec;
    const std::string named = "The data archive '" + path + "'";
    if (!std::filesystem::exists(path, ec)) return named + " is missing.";
    if (!archive.opened) return named + " cannot be read.";
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
        return named + " is empty.";
    if (!archive.catalogueRead) return "'" + path + "' is not a data archive.";
    return {};
}

} // namespace

std::string folderNotWritableMessage(const std::string& folder) {
    return "Problem writing to folder: '" + folder + "'\n Aborting (sorry).... ";
}

// The unpacking left for a thread of its own: it owns the archive and its plan.
struct DataUnpacking::Work {
    Archive archive;
    std::vector<Step> plan;
    std::string tempPath;
    explicit Work(const std::string& setupFile) : archive(setupFile) {}
};

DataUnpacking::DataUnpacking(std::unique_ptr<Work> work, std::size_t firstStep) : work(std::move(work)) {
    worker = std::thread([this, firstStep] {
        bool ok = true;
        for (std::size_t i = firstStep; ok && i < this->work->plan.size() && !stopping; ++i)
            ok = runStep(this->work->archive, this->work->plan[i], this->work->tempPath);
        written = ok;
    });
}

DataUnpacking::~DataUnpacking() {
    // A program that ends before the rest arrived need not wait for all of it.
    stopping = true;
    if (worker.joinable()) worker.join();
}

bool DataUnpacking::finish(const MessageSink& show) {
    if (worker.joinable()) {
        worker.join();
        if (!written) show(folderNotWritableMessage(work->tempPath));
        work.reset();
    }
    return written;
}

bool startDataArchive(const std::string& setupFile, std::string& tempPath, bool mayWrite, const MessageSink& show,
                      const std::function<bool(const std::string&)>& first, std::unique_ptr<DataUnpacking>& rest) {
    rest.reset();
    std::error_code ec;
    if (std::filesystem::is_directory(setupFile, ec)) {
        tempPath = setupFile + "/";
        return true;
    }
    if (!mayWrite || ::access(tempPath.c_str(), W_OK) != 0) {
        show(folderNotWritableMessage(tempPath));
        return false;
    }

    auto work = std::make_unique<DataUnpacking::Work>(setupFile);
    Archive& archive = work->archive;
    if (const std::string problem = archiveProblem(setupFile, archive); !problem.empty()) {
        show(problem + "\nAborting.");
        return false;
    }

    // Everything the catalogue can tell is checked before a file is written.
    for (int size : kRequiredSizes)
        if (!archive.hasFolder(sizeFolder(size))) {
            show(sizeFolder(size) + " missing\nAborting.");
            return false;
        }
    for (int size : kRequiredSizes)
        if (filesIn(archive, sizeFolder(size)).empty()) {
            show(sizeFolder(size) + "missing\nAborting.");
            return false;
        }

    // Root files are named after the last ":" of their name, as a location would give them.
    std::vector<Step>& plan = work->plan;
    for (Entry& e : archive.entries) {
        if (e.isDir || e.parts.size() != 1) continue;
        const std::string name(afterLast(e.parts[0], ":"));
        if (isSafeEntryName(name)) plan.push_back({&e, name});
    }
    for (int size : kRequiredSizes) planSizeFolder(archive, size, plan);
    // The larger boards are playable whenever the data set has them.
    for (int size : kOptionalSizes)
        if (archive.hasFolder(sizeFolder(size))) planSizeFolder(archive, size, plan);
    planHelp(archive, plan);

    // The files asked for first go ahead, in the archive's order (one pass over the stream).
    std::stable_partition(plan.begin(), plan.end(), [&](const Step& step) { return first && first(step.path); });
    const auto firstCount = static_cast<std::size_t>(
        std::count_if(plan.begin(), plan.end(), [&](const Step& step) { return first && first(step.path); }));
    for (std::size_t i = 0; i < firstCount; ++i)
        if (!runStep(archive, plan[i], tempPath)) {
            show(folderNotWritableMessage(tempPath));
            return false;
        }
    if (firstCount == plan.size()) return true;
    work->tempPath = tempPath;
    rest.reset(new DataUnpacking(std::move(work), firstCount));
    return true;
}

bool extractDataArchive(const std::string& setupFile, std::string& tempPath, bool mayWrite,
                        const MessageSink& show) {
    std::unique_ptr<DataUnpacking> rest;
    if (!startDataArchive(setupFile, tempPath, mayWrite, show, {}, rest)) return false;
    return !rest || rest->finish(show);
}

} // namespace morvik
