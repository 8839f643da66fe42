/*
 * Keeps one slot per sound effect and one music stream; all are empty until load runs, and until
 * then playing, starting or stopping does nothing.
 */
#include "app/game_sounds.h"

#include "core/file_lookup.h"

namespace morvik {

namespace {

constexpr std::array<SoundId, 11> kLoadOrder{
    SoundId::Move,        SoundId::Press,       SoundId::Win,       SoundId::Line,
    SoundId::ButtonClick, SoundId::ButtonHover, SoundId::MenuClick, SoundId::MenuHover,
    SoundId::HintStart,   SoundId::HintDone,    SoundId::HintAborted};

// The enum value is the array index, so it must stay between 0 and 10.
std::size_t slot(SoundId id) { return static_cast<std::size_t>(id); }

} // namespace

void GameSounds::load(const std::string& folder) {
    // This order decides only when each file is read; the slot comes from the id.
    for (SoundId id : kLoadOrder) {
        effects[slot(id)] = std::make_unique<Sound>();
        effects[slot(id)]->load(resolvePath(folder + soundFileName(id)));
    }
    music = std::make_unique<MusicStream>();
    music->open(resolvePath(folder + "music.ogg"));
}

void GameSounds::play(SoundId id) {
    if (Sound* sound = effects[slot(id)].get()) sound->play();
}

// Also false before load, when there is no stream to ask.
bool GameSounds::musicPlaying() const { return music && music->isPlaying(); }

void GameSounds::startMusic() {
    if (music) music->play();
}

void GameSounds::stopMusic() {
    if (music) music->stop();
}

const Sound* GameSounds::effect(SoundId id) const { return effects[slot(id)].get(); }

} // namespace morvik
