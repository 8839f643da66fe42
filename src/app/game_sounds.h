#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/host.h"
#include "media/music_stream.h"
#include "media/sound.h"

namespace morvik {

// The game's eleven sound effects and its music. The effects are read whole when loaded; the
// music streams from its file a piece at a time on a thread of its own, so loading it only
// reads its headers. Without an audio device, or with a missing or broken file, everything
// still runs and nothing is heard.
class GameSounds {
public:
    GameSounds() = default;
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;

    // Loads every effect from folder (names matched without regard to case) in the order
    // "4-3.wav", "4-2.wav", "4-5.wav", "4-4.wav", "5-3.wav", "5-2.wav", "6-2.wav", "6-1.wav",
    // "7-1.wav", "7-2.wav", "7-3.wav", then opens "music.ogg".
    void load(const std::string& folder);

    void play(SoundId id);

    // From startMusic until the music has been heard to its end or stopMusic.
    bool musicPlaying() const;
    // Plays the music from its beginning, once.
    void startMusic();
    void stopMusic();

    const Sound* effect(SoundId id) const;

private:
    std::array<std::unique_ptr<Sound>, 11> effects;
    std::unique_ptr<MusicStream> music;
};

} // namespace morvik
