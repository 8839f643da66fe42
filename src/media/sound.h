#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace morvik {

// One sound effect: an OpenAL buffer holding the whole decoded file and a source that plays
// it. Without an audio device every operation still works and nothing is heard.
class Sound {
public:
    // Opens the audio device if no sound has managed to yet.
    Sound();
    // As Sound(), then loads the WAV file at path.
    explicit Sound(const std::filesystem::path& path);
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Reads a RIFF WAVE file into the buffer and attaches the buffer to the source. Always
    // returns true; a file that is missing or cannot be played leaves the sound silent.
    virtual bool load(const std::filesystem::path& path);

    // Starts the sound from its beginning (also when it is still playing).
    void play();
    void stop();
    bool isPlaying() const;
    // Size in bytes of the samples in the buffer; 0 for a silent sound.
    std::size_t bufferBytes() const;

protected:
    // Replaces the buffer's samples (of the OpenAL format named formatName) and attaches the
    // buffer to the source. With no data, or when OpenAL refuses it, the sound is left silent.
    void setSamples(std::string_view formatName, const void* data, std::size_t bytes, int sampleRate);

private:
    // Whether the buffer and source were made under the audio session that is open now.
    bool live() const;

    bool ready_ = false;
    unsigned session_ = 0;
    unsigned int buffer_ = 0;
    unsigned int source_ = 0;
};

} // namespace morvik
