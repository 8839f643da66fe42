#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "media/ogg_vorbis_reader.h"

namespace morvik {

// The music: an Ogg Vorbis file decoded a piece at a time into a few small OpenAL buffers
// queued on one source, refilled as they are played by a thread of the stream's own. The
// music so goes on whatever the main loop does (its frame timer asleep for a second, a modal
// window), and only about two seconds of it are ever decoded in memory. The thread ends
// before the audio device closes. Without a device, or with a file that cannot be played,
// every operation works and nothing is heard.
class MusicStream {
public:
    // Buffers queued at once and the length of each: two seconds of music ahead, far more
    // than the refill thread sleeps between its rounds.
    static constexpr int kBuffers = 4;
    static constexpr double kSecondsPerBuffer = 0.5;

    // Opens the audio device if no sound has managed to yet.
    MusicStream();
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Stops the music and takes the file to play from now on. Returns whether it can be
    // played (always false without a device: the file is then not even read).
    bool open(const std::filesystem::path& path);
    // Plays the music from its beginning (also when it is playing), once to its end.
    void play();
    void stop();
    // True from play() until the music has been heard to its end or stop(); false when
    // nothing can be heard.
    bool isPlaying() const;

private:
    bool live() const;
    void refillUntilStopped();
    // One round of the refill thread: takes back the buffers played, fills them with the
    // next pieces and keeps the source playing. Returns with the lock held.
    void refill(std::unique_lock<std::mutex>& lock);
    void stopThread();

    bool ready_ = false;
    unsigned session_ = 0;
    unsigned int source_ = 0;
    std::array<unsigned int, kBuffers> buffers_{};

    // Guards everything below and every OpenAL call on the source and buffers.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool quit_ = false;
    bool playable_ = false;
    // The player wants to hear the music: set by play, cleared by stop and at its end.
    bool wanted_ = false;
    // play was called: the refill thread starts from the beginning.
    bool restart_ = false;
    // Counts every play, stop and open, so a piece decoded before one of them is dropped.
    unsigned generation_ = 0;
    int format_ = 0;
    // The refill thread is decoding a piece outside the lock.
    bool readingNow_ = false;
    // Buffers not queued on the source.
    std::vector<unsigned int> free_;

    // Used by the refill thread, and by open once that thread has put it down.
    OggVorbisReader reader_;
    std::vector<char> piece_;
};

} // namespace morvik
