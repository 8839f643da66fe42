#include "app/durable_file.h"

#include <cerrno>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text_file.h"

namespace morvik {

namespace {

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

// Writes and syncs the text to a temporary file beside the file and renames it over the file.
bool writeAndRename(const std::string& file, const std::string& bytes, const std::string& backup);

// Keeps the file as it is now under the backup name, replacing an older backup in one rename.
void keepBackup(const std::string& file, const std::string& backup) {
    const std::string linkName = backup + ".tmp";
    ::unlink(linkName.c_str());
    if (::link(file.c_str(), linkName.c_str()) == 0) {
        if (::rename(linkName.c_str(), backup.c_str()) != 0) ::unlink(linkName.c_str());
        // A backup that was already this very file leaves the link name behind the rename.
        ::unlink(linkName.c_str());
        return;
    }
    // No hard links on this file system: a copy of the old text, written as carefully.
    std::string old;
    if (readTextFile(file, old, std::numeric_limits<std::size_t>::max()) != TextFileRead::Read) return;
    writeAndRename(backup, old, {});
}

bool writeAndRename(const std::string& file, const std::string& bytes, const std::string& backup) {
    const std::string temporary = durableTemporaryName(file);
    struct stat old {};
    const bool exists = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) return false;
    bool written = true;
    // The new file keeps the old one's permissions (a player may have made it private).
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written && exists && !backup.empty()) keepBackup(file, backup);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string durableTemporaryName(const std::string& file) { return file + ".tmp"; }

bool replaceFileDurably(const std::string& file, const std::string& bytes, const std::string& backup) {
    if (!writeAndRename(file, bytes, backup)) return false;
    // The rename is on disk only once its folder is; a file system that cannot sync a folder
    // (some network ones) still has the file renamed, so that is no failure of the write.
    const int folder = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace morvik
