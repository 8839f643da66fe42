/*
 * Plays one sound through one OpenAL source and the buffer attached to it. load takes a WAV file's
 * bytes through parseWave to setSamples, which derived classes can also call with samples decoded
 * elsewhere. After construction, every method that touches OpenAL asks live() first, so without a
 * device or after a change of audio session it does nothing, or reports silence.
 */
#include "media/sound.h"

#include "media/audio_device.h"
#include "media/wave_reader.h"

#include <AL/al.h>

#include <fstream>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace morvik {

// The header keeps the OpenAL names as plain unsigned int, and their addresses are passed where
// ALuint* is expected.
static_assert(std::is_same_v<ALuint, unsigned int>);

namespace {

// Far beyond any sound effect; a larger file is not read into memory.
constexpr std::uintmax_t kLargestWaveFile = 256u << 20;

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestWaveFile) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A read that comes up short must not leave zero bytes at the end that would pass for file
    // content.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

Sound::Sound() : ready_(initialiseAudio()), session_(audioSession()) {
    if (!ready_) return;
    alGenBuffers(1, &buffer_);
    alGenSources(1, &source_);
}

Sound::Sound(const std::filesystem::path& path) : Sound() { Sound::load(path); }

Sound::~Sound() {
    if (!live()) return;
    // The source goes first: OpenAL refuses to delete a buffer that is still attached to one.
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
}

// Names generated under an earlier session must not be used in a later one, where the same numbers
// may belong to other objects.
bool Sound::live() const { return ready_ && session_ != 0 && session_ == audioSession(); }

bool Sound::load(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    const std::optional<WaveData> wave = parseWave(bytes.data(), bytes.size());
    if (wave)
        setSamples(openAlFormatName(wave->format), wave->samples.data(), wave->samples.size(),
                   static_cast<int>(wave->sampleRate));
    else
        setSamples({}, nullptr, 0, 0);
    return true;
}

void Sound::setSamples(std::string_view formatName, const void* data, std::size_t bytes, int sampleRate) {
    if (!live()) return;
    // A buffer attached to a source cannot take new data: detach it first. A fresh buffer
    // replaces the old one so that a failed load leaves no earlier samples behind.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    alGenBuffers(1, &buffer_);
    if (data && bytes > 0 && bytes <= static_cast<std::size_t>(std::numeric_limits<ALsizei>::max()) && sampleRate > 0) {
        const ALenum format = alGetEnumValue(std::string(formatName).c_str());
        // Drops any earlier error, so the check below sees only what alBufferData raised.
        alGetError();
        if (format != 0 && format != -1)
            alBufferData(buffer_, format, data, static_cast<ALsizei>(bytes), sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer_);
            alGenBuffers(1, &buffer_);
        }
    }
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
}

void Sound::play() {
    if (live()) alSourcePlay(source_);
}

void Sound::stop() {
    if (live()) alSourceStop(source_);
}

bool Sound::isPlaying() const {
    if (!live()) return false;
    // Stays AL_STOPPED if the query fails, which then reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

std::size_t Sound::bufferBytes() const {
    if (!live() || buffer_ == 0) return 0;
    ALint size = 0;
    alGetBufferi(buffer_, AL_SIZE, &size);
    return size > 0 ? static_cast<std::size_t>(size) : 0;
}

} // namespace morvik
