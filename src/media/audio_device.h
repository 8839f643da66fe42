#pragma once

#include <functional>
#include <string>
#include <vector>

// The process's one OpenAL output: device and context, opened by the first sound and kept
// until shutdownAudio. Without a device the run stays silent.
namespace morvik {

// Opens the default output device with a context and makes it current. Returns true at
// once when that has already succeeded. With no device it prints "morvik: no sound device:
// playing silent" on stderr, returns false and, for the rest of the run, returns false at
// once without trying again; the sound libraries' own error messages are kept off stderr.
// On success prints the device's name on stdout.
bool initialiseAudio();

// Whether a device and context are open.
bool audioInitialised();

// Number of the open device and context: changes with every successful initialisation,
// 0 while none is open. OpenAL names made under one session mean nothing under another.
unsigned audioSession();

// The output devices OpenAL lists (empty without any).
std::vector<std::string> audioOutputDevices();

// Releases the context and closes the device, so a device that writes a file finishes it.
// Sounds still alive afterwards stay silent. Registered to run at process exit.
void shutdownAudio();

// Work that has to end while the device is still open (a music stream's refill thread):
// shutdownAudio runs every stop added here, once, before it closes the device. The owner
// removes its stop when it goes first. Called on the thread that shuts the device down.
void addAudioShutdownStop(const void* owner, std::function<void()> stop);
void removeAudioShutdownStop(const void* owner);

} // namespace morvik
