#pragma once

#include <string>

namespace morvik {

// The one-game-at-a-time lock: an advisory lock (flock) on a file, held as long as the process
// lives. The kernel drops it when the process ends however it ends (a crash, kill -9, a power
// cut), so a file left behind never blocks a start, whatever it holds.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    enum class Result {
        Held,         // this process holds the lock now
        HeldByOther,  // another running game holds it
        Unavailable,  // the file cannot be opened or locked (no folder to put it in)
    };
    // Takes the lock on that file, creating it (not its folder) when it is missing.
    Result acquire(const std::string& file);

    // Where the lock lives: "morvik.lock" in $XDG_RUNTIME_DIR (the user's own folder for such
    // files, emptied at logout) when it is set and is a folder, else in the configuration
    // folder given.
    static std::string defaultFile(const std::string& configFolder);

private:
    int fd = -1;
};

} // namespace morvik
