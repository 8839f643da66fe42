#include "media/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace morvik {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool exitHandlerRegistered = false;
unsigned session = 0;
unsigned sessionsOpened = 0;
// Set once opening the output has failed: without a device the game stays silent for the
// whole run instead of trying again (and failing again) for every sound.
bool noDevice = false;

struct ShutdownStop {
    const void* owner;
    std::function<void()> stop;
};
// Destroyed after shutdownAudio has run at exit: it is made before main, the exit handler
// is registered later.
std::vector<ShutdownStop> shutdownStops;

// ALSA prints every failure of its configuration on stderr, about eight lines each time a
// device is opened on a machine without a sound card. OpenAL loads the same libasound this
// program links, so this handler takes them all; the one line below says what they meant.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The libraries' own reports of a missing device are replaced by one line of the game's.
void quietenSoundLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    snd_lib_error_set_handler(quietAlsaError);
    // OpenAL reads its log level on its first call; whoever sets it explicitly still gets
    // its reports.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

// Splits an OpenAL device list: names separated by NUL, ended by an empty name.
std::vector<std::string> splitList(const ALCchar* list) {
    std::vector<std::string> names;
    while (list && *list) {
        names.emplace_back(list);
        list += names.back().size() + 1;
    }
    return names;
}

} // namespace

std::vector<std::string> audioOutputDevices() {
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE)
        return splitList(alcGetString(nullptr, ALC_ALL_DEVICES_SPECIFIER));
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT") == ALC_TRUE)
        return splitList(alcGetString(nullptr, ALC_DEVICE_SPECIFIER));
    return {};
}

namespace {

// Opens the default device with a context, or returns false.
bool openDevice() {
    if (audioOutputDevices().empty()) return false;
    ALCdevice* opened = alcOpenDevice(nullptr);
    if (!opened) return false;
    // The game plays its sounds dry: no source feeds an effect, and every voice the library
    // sets up ahead would otherwise carry state for two effect sends (about 0.7 MB in all).
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* made = alcCreateContext(opened, attributes);
    if (!made) {
        alcCloseDevice(opened);
        return false;
    }
    const ALCchar* name = alcGetString(opened, ALC_ALL_DEVICES_SPECIFIER);
    if (!name || !*name) name = alcGetString(opened, ALC_DEVICE_SPECIFIER);
    std::printf("\nOpened %s Device\n", name ? name : "");
    std::fflush(stdout);
    alcMakeContextCurrent(made);
    device = opened;
    context = made;
    session = ++sessionsOpened;
    if (!exitHandlerRegistered) {
        exitHandlerRegistered = std::atexit(shutdownAudio) == 0;
    }
    return true;
}

} // namespace

bool initialiseAudio() {
    if (context) return true;
    if (noDevice) return false;
    quietenSoundLibraries();
    if (openDevice()) return true;
    noDevice = true;
    std::fprintf(stderr, "morvik: no sound device: playing silent\n");
    return false;
}

bool audioInitialised() { return context != nullptr; }

unsigned audioSession() { return session; }

void addAudioShutdownStop(const void* owner, std::function<void()> stop) {
    shutdownStops.push_back({owner, std::move(stop)});
}

void removeAudioShutdownStop(const void* owner) {
    std::erase_if(shutdownStops, [owner](const ShutdownStop& entry) { return entry.owner == owner; });
}

void shutdownAudio() {
    // A stop may remove its own entry; each runs once.
    for (ShutdownStop& entry : std::exchange(shutdownStops, {})) entry.stop();
    if (!context) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    session = 0;
}

} // namespace morvik
