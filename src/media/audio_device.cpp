#include "media/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdio>
#include <cstdlib>

namespace morvik {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
bool exitHandlerRegistered = false;
unsigned session = 0;
unsigned sessionsOpened = 0;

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

bool initialiseAudio() {
    if (context) return true;
    if (audioOutputDevices().empty()) return false;
    ALCdevice* opened = alcOpenDevice(nullptr);
    if (!opened) return false;
    ALCcontext* made = alcCreateContext(opened, nullptr);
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

bool audioInitialised() { return context != nullptr; }

unsigned audioSession() { return session; }

void shutdownAudio() {
    if (!context) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
    session = 0;
}

} // namespace morvik
