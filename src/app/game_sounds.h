#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "core/host.h"
#include "media/ogg_sound.h"
#include "media/sound.h"

namespace morvik {

// The game's eleven sound effects and its music. The effects are read whole when loaded; the
// music takes longer to decode than a first screen may wait, so it is decoded on a worker
// thread and handed to OpenAL on the owner's thread by takeDecodedMusic. Without an audio
// device, or with a missing or broken file, everything still runs and nothing is heard.
class GameSounds {
public:
    // Called on the worker thread once the music is decoded: the owner then calls
    // takeDecodedMusic on its own thread.
    using DecodedNotice = std::function<void()>;

    GameSounds() = default;
    ~GameSounds();
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;

    // Loads every effect from folder (names matched without regard to case) in the order
    // "4-3.wav", "4-2.wav", "4-5.wav", "4-4.wav", "5-3.wav", "5-2.wav", "6-2.wav", "6-1.wav",
    // "7-1.wav", "7-2.wav", "7-3.wav", then starts decoding "music.ogg".
    void load(const std::string& folder, DecodedNotice onMusicDecoded);

    void play(SoundId id);

    // The music counts as playing while a start waits for its decoding, so the looping rule
    // does not ask again and again.
    bool musicPlaying() const;
    // Plays the music from its beginning, at once or as soon as it is decoded.
    void startMusic();
    void stopMusic();
    // Puts the decoded music into its buffer and starts it when a start is waiting. Returns
    // true when it did (false when nothing was decoded yet or it was already taken).
    bool takeDecodedMusic();
    // Waits for the decoding (tests, shutdown).
    void waitForMusic();

    // Whether the music's samples are in its buffer.
    bool musicLoaded() const { return musicTaken; }
    const Sound* effect(SoundId id) const;
    const OggSound* music() const { return musicSound.get(); }

private:
    std::array<std::unique_ptr<Sound>, 11> effects;
    std::unique_ptr<OggSound> musicSound;
    std::future<DecodedMusic> decoding;
    bool musicTaken = false;
    bool startWhenDecoded = false;
};

} // namespace morvik
