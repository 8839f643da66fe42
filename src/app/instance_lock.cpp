#include "app/instance_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvik {

namespace {
const char* const kLockName = "morvik.lock";
}

InstanceLock::~InstanceLock() {
    if (fd >= 0) ::close(fd);
}

InstanceLock::Result InstanceLock::acquire(const std::string& file) {
    // Close-on-exec: a browser or mail program the game starts must not inherit the lock.
    const int opened = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (opened < 0) return Result::Unavailable;
    while (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        ::close(opened);
        return error == EWOULDBLOCK ? Result::HeldByOther : Result::Unavailable;
    }
    if (fd >= 0) ::close(fd);
    fd = opened;
    return Result::Held;
}

std::string InstanceLock::defaultFile(const std::string& configFolder) {
    struct stat info {};
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && *runtime == '/' && ::stat(runtime, &info) == 0 && S_ISDIR(info.st_mode))
        return std::string(runtime) + "/" + kLockName;
    return configFolder + "/" + kLockName;
}

} // namespace morvik
