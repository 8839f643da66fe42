#include "core/text_file.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvik {

TextFileRead readTextFile(const std::string& path, std::string& text, std::size_t limit) {
    text.clear();
    // Opened without waiting: a pipe nobody writes to would block here for good.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? TextFileRead::Missing : TextFileRead::NotAFile;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return TextFileRead::NotAFile;
    }
    if (static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return TextFileRead::TooLarge;
    }
    // The size can change between the look and the read: one byte past the limit tells.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 14];
    bool tooLarge = false;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (text.size() + static_cast<std::size_t>(n) > limit) {
            tooLarge = true;
            break;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!tooLarge) return TextFileRead::Read;
    text.clear();
    return TextFileRead::TooLarge;
}

std::string textFileProblem(const std::string& path, TextFileRead result, std::size_t limit) {
    switch (result) {
    case TextFileRead::Read:
    case TextFileRead::Missing: return {};
    case TextFileRead::NotAFile: return "'" + path + "' is not a file that can be read";
    case TextFileRead::TooLarge:
        return "'" + path + "' has more than " + std::to_string(limit) + " bytes, more than any data file";
    }
    return {};
}

} // namespace morvik
