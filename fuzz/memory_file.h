#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace morvik::fuzz {

// The fuzz input as a file with a path, held in memory: readers that open their file by name
// read it without a write to disk per input.
class MemoryFile {
public:
    MemoryFile(const std::uint8_t* data, std::size_t size) : fd(::memfd_create("morvik-fuzz", MFD_CLOEXEC)) {
        if (fd < 0) std::abort();
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = ::write(fd, data + done, size - done);
            if (n <= 0) std::abort();
            done += static_cast<std::size_t>(n);
        }
    }
    ~MemoryFile() { ::close(fd); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }

private:
    int fd;
};

} // namespace morvik::fuzz
