#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace morvik {

// Shows one message to the player (the application shows a message box).
using MessageSink = std::function<void(const std::string& text)>;

// Makes the data set available in the data folder. When setupFile names a folder, that folder
// becomes the data folder (tempPath = setupFile + "/") and nothing is written. Otherwise
// setupFile is a zip archive unpacked into tempPath: its root files, the size folders MV3, MV5
// and MV7 (all three required), MV11 and MV13 when present, and the help folder with its
// sub-folders. mayWrite false means the run has no private folder to unpack into.
// A missing, unreadable, empty or non-zip setupFile, or one that is no regular file (a pipe,
// a device: never read), is named in its message, and so is one
// whose members would unpack to more than kUnpackedLimitBytes.
// Every check of the archive is made before a file is written. Returns false after showing
// why; files unpacked before a failure to write stay. Each member is read by itself: one that
// is damaged (its data does not check out, or it holds other than the bytes its entry says)
// is left out, the others are unpacked all the same, and the damaged ones are named in one
// message (damagedMembersMessage).
bool extractDataArchive(const std::string& setupFile, std::string& tempPath, bool mayWrite,
                        const MessageSink& show);

// The part of a data archive still being unpacked on a thread of its own.
class DataUnpacking {
public:
    struct Work;
    DataUnpacking(std::unique_ptr<Work> work, std::size_t firstStep);
    // Stops after the file being written and waits for the thread.
    ~DataUnpacking();
    DataUnpacking(const DataUnpacking&) = delete;
    DataUnpacking& operator=(const DataUnpacking&) = delete;

    // Waits until everything is on disk. False, after showing why once, when a file could not
    // be written; later calls give the same answer without a message. The damaged members of
    // the rest are added to `damaged`, or told in one message when it is null.
    bool finish(const MessageSink& show, std::vector<std::string>* damaged = nullptr);

private:
    std::unique_ptr<Work> work;
    std::thread worker;
    std::atomic<bool> stopping{false};
    std::atomic<bool> written{true};
};

// extractDataArchive in two steps, so that a window can show before the whole data set is on
// disk: every check of the archive is made and the files whose path under the data folder
// `first` accepts (e.g. "start.png", "MV3/boje.dat") are written before it returns; the rest
// is left in `rest`, being unpacked on a thread, null when nothing is left. Its messages and
// result are those of extractDataArchive, except a file of the rest that cannot be written,
// which rest->finish reports. The damaged members among the first files are added to
// `damaged` (their paths under the data folder), or told in one message when it is null.
bool startDataArchive(const std::string& setupFile, std::string& tempPath, bool mayWrite, const MessageSink& show,
                      const std::function<bool(const std::string& path)>& first,
                      std::unique_ptr<DataUnpacking>& rest, std::vector<std::string>* damaged = nullptr);

// The most a data archive may unpack to, all members together: several times the shipped data
// set, far below what a small temporary folder holds.
inline constexpr std::uint64_t kUnpackedLimitBytes = std::uint64_t{64} << 20;

// The message naming the damaged members of an archive (paths under the data folder).
std::string damagedMembersMessage(const std::string& setupFile, const std::vector<std::string>& paths);

// The text shown when the data folder cannot take the data set.
std::string folderNotWritableMessage(const std::string& folder);

} // namespace morvik
