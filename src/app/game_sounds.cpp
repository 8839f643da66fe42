#include "app/game_sounds.h"

#include <chrono>

#include "core/file_lookup.h"
#include "media/audio_device.h"

namespace morvik {

namespace {

constexpr std::array<SoundId, 11> kLoadOrder{
    SoundId::Move,        SoundId::Press,       SoundId::Win,       SoundId::Line,
    SoundId::ButtonClick, SoundId::ButtonHover, SoundId::MenuClick, SoundId::MenuHover,
    SoundId::HintStart,   SoundId::HintDone,    SoundId::HintAborted};

std::size_t slot(SoundId id) { return static_cast<std::size_t>(id); }

} // namespace

GameSounds::~GameSounds() { waitForMusic(); }

void GameSounds::load(const std::string& folder, DecodedNotice onMusicDecoded) {
    for (SoundId id : kLoadOrder) {
        effects[slot(id)] = std::make_unique<Sound>();
        effects[slot(id)]->load(resolvePath(folder + soundFileName(id)));
    }
    musicSound = std::make_unique<OggSound>();
    musicTaken = false;
    // Without a device the samples would have nowhere to go.
    if (!audioInitialised()) return;
    const std::string path = resolvePath(folder + "music.ogg");
    decoding = std::async(std::launch::async, [path, notice = std::move(onMusicDecoded)] {
        DecodedMusic music = decodeOggVorbis(path);
        if (notice) notice();
        return music;
    });
}

void GameSounds::play(SoundId id) {
    if (Sound* sound = effects[slot(id)].get()) sound->play();
}

bool GameSounds::musicPlaying() const {
    if (!musicTaken && decoding.valid()) return startWhenDecoded;
    return musicSound && musicSound->isPlaying();
}

void GameSounds::startMusic() {
    if (!musicTaken && decoding.valid()) {
        startWhenDecoded = true;
        return;
    }
    if (musicSound) musicSound->play();
}

void GameSounds::stopMusic() {
    startWhenDecoded = false;
    if (musicSound) musicSound->stop();
}

bool GameSounds::takeDecodedMusic() {
    if (musicTaken || !decoding.valid()) return false;
    if (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    musicSound->setDecoded(decoding.get());
    musicTaken = true;
    if (startWhenDecoded) musicSound->play();
    startWhenDecoded = false;
    return true;
}

void GameSounds::waitForMusic() {
    if (decoding.valid()) decoding.wait();
}

const Sound* GameSounds::effect(SoundId id) const { return effects[slot(id)].get(); }

} // namespace morvik
