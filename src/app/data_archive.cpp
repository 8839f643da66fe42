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

// The archive's catalogue, read once from its central directory. Its members are read each on
// a stream of its own (see writeEntry), never one after another from this one.
class Archive {
public:
    explicit Archive(const std::string& path) : path(path) {
        // A missing or damaged archive gets one message of the game's own; the toolkit's
        // complaints about it would only repeat that.
        wxLogNull quiet;
        wxFFileInputStream file(wxString::FromUTF8(path.c_str()));
        if (!file.IsOk()) return;
        opened = true;
        wxZipInputStream zip(file, wxConvUTF8);
        while (wxZipEntry* raw = zip.GetNextEntry()) {
            Entry entry;
            entry.zip.reset(raw);
            entry.isDir = raw->IsDir();
            const std::string name = raw->GetName(wxPATH_UNIX).utf8_string();
            std::string_view parts = name;
            if (entry.isDir && !parts.empty() && parts.back() == '/') parts.remove_suffix(1);
            entry.parts = entryPathParts(parts);
            entries.push_back(std::move(entry));
        }
        // A zip file's catalogue ends cleanly even when it lists nothing; anything else is
        // not a zip file.
        catalogueRead = zip.GetLastError() == wxSTREAM_EOF;
    }

    // Whether any entry lies in the top-level folder of that name (spelling aside).
    bool hasFolder(const std::string& folder) const {
        const std::string key = lowerCase(folder);
        for (const Entry& e : entries)
            if (e.parts.size() > 1 || e.isDir)
                if (lowerCase(e.parts.front()) == key) return true;
        return false;
    }

    std::string path;
    bool opened = false;
    bool catalogueRead = false;
    std::vector<Entry> entries;
};

// What became of one member written to the data folder.
enum class Written { Done, Damaged, Failed };

// Writes one member to target, replacing an older file of that name. The file is created
// afresh and never through a symbolic link. The member is read on a stream of its own, which
// seeks to it by its catalogue entry: a damaged member before it (whose broken data leaves a
// stream in its error state) costs nothing but itself. Failed when the file cannot be
// written; a member that cannot be read, whose data does not check out or that holds more or
// fewer bytes than its entry says leaves no file behind and is Damaged.
Written writeEntry(const Archive& archive, const Entry& entry, const std::string& target) {
    // The game tells of a damaged member in its own words.
    wxLogNull quiet;
    const wxFileOffset declared = entry.zip->GetSize();
    wxFFileInputStream file(wxString::FromUTF8(archive.path.c_str()));
    if (!file.IsOk() || declared < 0) return Written::Damaged;
    wxZipInputStream zip(file, wxConvUTF8);
    if (!zip.OpenEntry(*entry.zip)) return Written::Damaged;
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) return Written::Failed;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Written::Failed;
    std::vector<char> buffer(1 << 16);
    bool written = true;
    bool damaged = false;
    // The bytes the entry promises: the archive's limit was checked against these, and no
    // member may put more on disk.
    auto left = static_cast<std::uint64_t>(declared);
    for (;;) {
        zip.Read(buffer.data(), buffer.size());
        const std::size_t got = zip.LastRead();
        if (got > left) {
            damaged = true;
            break;
        }
        left -= got;
        for (std::size_t done = 0; done < got && written;) {
            const ssize_t n = ::write(fd, buffer.data() + done, got - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) written = false;
            else done += static_cast<std::size_t>(n);
        }
        if (!written || got == 0 || !zip.IsOk()) break;
    }
    damaged = damaged || left != 0 ||
              (zip.GetLastError() != wxSTREAM_EOF && zip.GetLastError() != wxSTREAM_NO_ERROR);
    if (::close(fd) != 0) written = false;
    if (written && damaged) ::unlink(target.c_str());
    if (!written) return Written::Failed;
    return damaged ? Written::Damaged : Written::Done;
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

// Runs one step; the path of a damaged member is added to `damaged`. False when the data
// folder cannot take the step.
bool runStep(const Archive& archive, const Step& step, const std::string& tempPath,
             std::vector<std::string>& damaged) {
    if (!step.entry) return makeFolders(tempPath, step.path, true);
    if (!makeFolders(tempPath, step.path, false)) return false;
    switch (writeEntry(archive, *step.entry, tempPath + step.path)) {
    case Written::Done: return true;
    case Written::Damaged:
        std::fprintf(stderr, "morvik: '%s' is damaged in the data archive\n", step.path.c_str());
        damaged.push_back(step.path);
        return true;
    case Written::Failed: return false;
    }
    return false;
}

// The bytes the plan's members say they unpack to.
std::uint64_t plannedBytes(const std::vector<Step>& plan) {
    std::uint64_t total = 0;
    for (const Step& step : plan)
        if (step.entry) {
            const wxFileOffset size = step.entry->zip->GetSize();
            total += size > 0 ? static_cast<std::uint64_t>(size) : 0;
        }
    return total;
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

std::string damagedMembersMessage(const std::string& setupFile, const std::vector<std::string>& paths) {
    std::string text = "Damaged in the data archive '" + setupFile + "', left out:";
    for (const std::string& path : paths) text += "\n'" + path + "'";
    return text;
}

// The unpacking left for a thread of its own: it owns the archive and its plan.
struct DataUnpacking::Work {
    Archive archive;
    std::vector<Step> plan;
    std::string tempPath;
    // The members of the rest that could not be read, once the thread has ended.
    std::vector<std::string> damaged;
    explicit Work(const std::string& setupFile) : archive(setupFile) {}
};

DataUnpacking::DataUnpacking(std::unique_ptr<Work> work, std::size_t firstStep) : work(std::move(work)) {
    worker = std::thread([this, firstStep] {
        bool ok = true;
        for (std::size_t i = firstStep; ok && i < this->work->plan.size() && !stopping; ++i)
            ok = runStep(this->work->archive, this->work->plan[i], this->work->tempPath, this->work->damaged);
        written = ok;
    });
}

DataUnpacking::~DataUnpacking() {
    // A program that ends before the rest arrived need not wait for all of it.
    stopping = true;
    if (worker.joinable()) worker.join();
}

bool DataUnpacking::finish(const MessageSink& show, std::vector<std::string>* damaged) {
    if (worker.joinable()) {
        worker.join();
        if (!written) show(folderNotWritableMessage(work->tempPath));
        else if (damaged) damaged->insert(damaged->end(), work->damaged.begin(), work->damaged.end());
        else if (!work->damaged.empty()) show(damagedMembersMessage(work->archive.path, work->damaged));
        work.reset();
    }
    return written;
}

bool startDataArchive(const std::string& setupFile, std::string& tempPath, bool mayWrite, const MessageSink& show,
                      const std::function<bool(const std::string&)>& first, std::unique_ptr<DataUnpacking>& rest,
                      std::vector<std::string>* damaged) {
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
    // A pipe or a device would block the first read for good.
    if (struct stat info {}; ::stat(setupFile.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        show("The data archive '" + setupFile + "' is not a file.\nAborting.");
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

    // A member's entry says how large it unpacks, and writeEntry holds it to that: an archive
    // that would fill the temporary folder is refused before it has a chance to.
    if (const std::uint64_t bytes = plannedBytes(plan); bytes > kUnpackedLimitBytes) {
        show("The data archive '" + setupFile + "' would unpack to " + std::to_string(bytes >> 20) +
             " MB, more than the " + std::to_string(kUnpackedLimitBytes >> 20) + " MB a data set may take.\nAborting.");
        return false;
    }

    // The files asked for first go ahead, in the archive's order.
    std::stable_partition(plan.begin(), plan.end(), [&](const Step& step) { return first && first(step.path); });
    const auto firstCount = static_cast<std::size_t>(
        std::count_if(plan.begin(), plan.end(), [&](const Step& step) { return first && first(step.path); }));
    std::vector<std::string> damagedFirst;
    for (std::size_t i = 0; i < firstCount; ++i)
        if (!runStep(archive, plan[i], tempPath, damagedFirst)) {
            show(folderNotWritableMessage(tempPath));
            return false;
        }
    if (damaged) damaged->insert(damaged->end(), damagedFirst.begin(), damagedFirst.end());
    else if (!damagedFirst.empty()) show(damagedMembersMessage(setupFile, damagedFirst));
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
