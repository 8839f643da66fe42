// Data archives: each input is a zip file unpacked into a fresh private folder. Every call that
// writes to the file system is watched while the archive is unpacked, and the sandbox around
// the folder is walked afterwards: nothing may land outside the folder.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/data_archive.h"
#include "memory_file.h"

namespace fs = std::filesystem;

namespace {

std::string sandbox;      // the fuzzer's own folder, made once
std::string dataFolder;   // sandbox + "/data/", made afresh for every input
bool watching = false;

// A path lies inside the data folder when it starts with it and no part of the rest is "..".
bool insideDataFolder(const char* path) {
    const std::string_view p(path);
    if (p.substr(0, dataFolder.size()) != dataFolder) return false;
    const std::string_view rest = p.substr(dataFolder.size());
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', start), rest.size());
        if (rest.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void checkWrite(const char* call, const char* path) {
    if (!watching || insideDataFolder(path)) return;
    std::fprintf(stderr, "archive extraction: %s outside the data folder: '%s'\n", call, path);
    std::abort();
}

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

constexpr int kWriteFlags = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | __O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if (flags & kWriteFlags) checkWrite("open", path);
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int mkdir(const char* path, mode_t mode) {
    checkWrite("mkdir", path);
    static const auto next = real<int (*)(const char*, mode_t)>("mkdir");
    return next(path, mode);
}

int unlink(const char* path) {
    checkWrite("unlink", path);
    static const auto next = real<int (*)(const char*)>("unlink");
    return next(path);
}

int rename(const char* from, const char* to) {
    checkWrite("rename", from);
    checkWrite("rename", to);
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

} // extern "C"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "morvik-fuzz-archive-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    sandbox = pattern;
    dataFolder = sandbox + "/data/";
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(sandbox, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const morvik::fuzz::MemoryFile archive(data, size);
    if (!fs::create_directory(dataFolder)) std::abort();

    std::string tempPath = dataFolder;
    watching = true;
    morvik::extractDataArchive(archive.path(), tempPath, true, [](const std::string&) {});
    watching = false;

    // The sandbox holds the data folder and nothing else; the folder holds plain files and folders.
    for (const fs::directory_entry& e : fs::directory_iterator(sandbox))
        if (e.path().filename() != "data") __builtin_trap();
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dataFolder))
        if (e.is_symlink() || !(e.is_regular_file() || e.is_directory())) __builtin_trap();
    fs::remove_all(dataFolder);
    return 0;
}
