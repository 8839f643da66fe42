#include "media/music_stream.h"

#include "media/audio_device.h"

#include <AL/al.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <type_traits>

namespace morvik {

static_assert(std::is_same_v<ALuint, unsigned int>);
static_assert(std::is_same_v<ALenum, int>);

namespace {

// How long the refill thread sleeps between rounds while the music plays: a small part of
// what the queue holds, so a thread held up on a busy machine still finds music queued.
constexpr auto kRefillPeriod = std::chrono::milliseconds(100);
// The largest rate a piece is sized for; a damaged header's claim beyond it makes no huge buffer.
constexpr long kMostSampleRate = 192000;

} // namespace

MusicStream::MusicStream() : ready_(initialiseAudio()), session_(audioSession()) {
    if (!ready_) return;
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
    thread_ = std::thread([this] { refillUntilStopped(); });
    addAudioShutdownStop(this, [this] { stopThread(); });
}

MusicStream::~MusicStream() {
    removeAudioShutdownStop(this);
    stopThread();
    if (!live()) return;
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
}

bool MusicStream::live() const { return ready_ && session_ != 0 && session_ == audioSession(); }

void MusicStream::stopThread() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        wanted_ = false;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool MusicStream::open(const std::filesystem::path& path) {
    if (!live()) return false;
    std::unique_lock lock(mutex_);
    ++generation_;
    wanted_ = false;
    restart_ = false;
    alSourceStop(source_);
    // The refill thread reads outside the lock; wait for it to put the reader down.
    wake_.wait(lock, [this] { return !readingNow_; });
    playable_ = reader_.open(path);
    if (playable_) {
        format_ = reader_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        const auto frames = static_cast<std::size_t>(std::min(reader_.sampleRate(), kMostSampleRate) * kSecondsPerBuffer);
        piece_.assign(std::max<std::size_t>(frames, 1) * reader_.frameBytes(), 0);
    } else {
        piece_ = {};
    }
    return playable_;
}

void MusicStream::play() {
    if (!live()) return;
    {
        const std::lock_guard lock(mutex_);
        if (!playable_ || quit_) return;
        ++generation_;
        wanted_ = true;
        restart_ = true;
        // What plays now stops at once; the beginning follows as soon as it is decoded.
        alSourceStop(source_);
    }
    wake_.notify_all();
}

void MusicStream::stop() {
    if (!live()) return;
    {
        const std::lock_guard lock(mutex_);
        ++generation_;
        wanted_ = false;
        restart_ = false;
        alSourceStop(source_);
    }
    wake_.notify_all();
}

bool MusicStream::isPlaying() const {
    if (!live()) return false;
    const std::lock_guard lock(mutex_);
    return wanted_;
}

void MusicStream::refillUntilStopped() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (!wanted_) {
            wake_.wait(lock, [this] { return quit_ || wanted_; });
            continue;
        }
        refill(lock);
        wake_.wait_for(lock, kRefillPeriod, [this] { return quit_ || restart_ || !wanted_; });
    }
    alSourceStop(source_);
}

void MusicStream::refill(std::unique_lock<std::mutex>& lock) {
    if (restart_) {
        restart_ = false;
        if (!reader_.rewind()) {
            wanted_ = false;
            return;
        }
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint played = 0;
            alSourceUnqueueBuffers(source_, 1, &played);
            free_.push_back(played);
        }
    } else {
        // A source that is not playing has played all it had (or was stopped): every buffer is free.
        alSourcei(source_, AL_BUFFER, 0);
        free_.assign(buffers_.begin(), buffers_.end());
    }
    while (!free_.empty()) {
        const unsigned generation = generation_;
        readingNow_ = true;
        lock.unlock();
        const std::size_t got = reader_.read(piece_.data(), piece_.size());
        lock.lock();
        readingNow_ = false;
        wake_.notify_all();
        // A stop, a new start or another file came meanwhile: this piece is not the one wanted.
        if (generation != generation_ || quit_) return;
        if (got == 0) break;
        const ALuint buffer = free_.back();
        alGetError();
        alBufferData(buffer, format_, piece_.data(), static_cast<ALsizei>(got),
                     static_cast<ALsizei>(std::min<long>(reader_.sampleRate(), std::numeric_limits<ALsizei>::max())));
        if (alGetError() != AL_NO_ERROR) {
            // A rate or layout OpenAL refuses: this music cannot be heard.
            playable_ = false;
            wanted_ = false;
            alSourceStop(source_);
            return;
        }
        alSourceQueueBuffers(source_, 1, &buffer);
        free_.pop_back();
    }
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    if (queued == 0) {
        // Heard to its end.
        wanted_ = false;
        return;
    }
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // The first round after a start, or a source that ran dry while this thread was held up.
    if (state != AL_PLAYING) alSourcePlay(source_);
}

} // namespace morvik
