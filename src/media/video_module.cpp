/*
 * Loads a shared library the first time a video needs it and hands each file to the opener found
 * inside, keeping the outcome of that one attempt, good or bad, for the life of the process.
 */
#include "media/video_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace morvik {

namespace {

MorvikOpenVideo loadModule() {
    static std::mutex guard;
    static MorvikOpenVideo entry = nullptr;
    static bool tried = false;
    const std::lock_guard lock(guard);
    if (tried) return entry;
    // Set before the attempt, so a failure is remembered too: later calls return null at once and
    // the message is not printed again.
    tried = true;
    const std::string path = videoModulePath();
    // Never closed: FFmpeg keeps process-wide state once loaded.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "morvik: videos other than MJPEG cannot play: %s\n", dlerror());
        return nullptr;
    }
    entry = reinterpret_cast<MorvikOpenVideo>(dlsym(module, "morvik_open_ffmpeg_video"));
    if (!entry) std::fprintf(stderr, "morvik: %s holds no video reader\n", path.c_str());
    return entry;
}

} // namespace

std::string videoModulePath() {
    std::error_code error;
    // The error-code overload gives an empty path on failure instead of throwing, which leaves the
    // bare relative path as the result.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / MORVIK_VIDEO_MODULE_FROM_PROGRAM).lexically_normal().string();
}

std::unique_ptr<VideoSource> openThroughVideoModule(const std::string& path, const VideoSource::ErrorReport& report,
                                                    bool aviWithVideo) {
    const MorvikOpenVideo open = loadModule();
    if (!open) {
        report(aviWithVideo ? "Failed To Open The AVI Frame" : "Failed To Open The AVI Stream");
        return nullptr;
    }
    // The module has already reported when it returns null, so nothing is reported here.
    return std::unique_ptr<VideoSource>(open(path.c_str(), &report));
}

} // namespace morvik
