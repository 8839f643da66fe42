#pragma once

#include <filesystem>

// Sound, music and video of the data set. Every function writes deterministic bytes and
// returns false (with a line on stderr) when it could not write its output.
namespace datagen {

// Every ".wav" file of the data set ("2-0.wav", "4-2.wav" ... "7-3.wav", "8.wav",
// "Hint Aborted.wav", "Hint blink.wav", "Hint-Ok.wav"), 16-bit PCM, into dir.
bool writeSoundEffects(const std::filesystem::path& dir);

// "music.ogg": the looping background piece, Ogg Vorbis.
bool writeMusic(const std::filesystem::path& file);

// "intro.avi": MJPEG in AVI, 25 frames a second, ending on the picture welcomePng
// (a PNG already written by the picture generator).
bool writeIntroVideo(const std::filesystem::path& file, const std::filesystem::path& welcomePng);

} // namespace datagen
