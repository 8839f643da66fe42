#pragma once

#include <string>

namespace morvik {

// The sound effects the rules ask for; the file of each is in soundFileName.
enum class SoundId {
    Press,        // "4-2.wav": a press on the board
    Move,         // "4-3.wav": a committed move
    Line,         // "4-4.wav": a line completed
    Win,          // "4-5.wav": the game is won
    ButtonClick,  // "5-3.wav"
    ButtonHover,  // "5-2.wav"
    MenuClick,    // "6-2.wav"
    MenuHover,    // "6-1.wav"
    HintStart,    // "7-1.wav"
    HintDone,     // "7-2.wav"
    HintAborted,  // "7-3.wav"
};

const char* soundFileName(SoundId id);

// Everything the rules ask of the world outside them: sounds, the main window and the
// command queue. The application implements it; tests record the requests.
class Host {
public:
    virtual ~Host() = default;
    virtual void playSound(SoundId id) = 0;
    virtual bool musicPlaying() = 0;
    virtual void startMusic() = 0;
    virtual void stopMusic() = 0;
    // Draw the main window again at the next frame.
    virtual void refreshMainWindow() = 0;
    // Draw the main window now (a win shows its board before the bonus panel work).
    virtual void updateMainWindow() = 0;
    // Queue a command (core/commands.h) for the application's one dispatcher, which carries it
    // out from its event loop: every sender (menu, keys, panels, chooser, the rules) uses this.
    virtual void queueCommand(int id) = 0;
    // The board size changed: lay the main window out again from that size's folder.
    virtual void rebuildLayout() = 0;
    virtual bool mainWindowExists() = 0;
    // Whether a hint is being carried out (the automatic hint waits for it).
    virtual bool hintBusy() = 0;
    // The board changed under the hint: whatever hint is shown or followed ends.
    virtual void endHint() = 0;
    // The game was just won (its score is counted): the view decides what shows it, the bonus
    // card in the main window.
    virtual void gameWon() = 0;
    // A message the player has to see (a save that failed, a saved game that cannot be read).
    virtual void tellPlayer(const std::string& text) = 0;
    // Names slow work done inside the event being handled ("board textures", "help book") for
    // the stall log of MORVIK_TIMING=1; a host that times nothing ignores it.
    virtual void noteStall(const std::string& what) { (void)what; }
};

// A host that does nothing: the state before the application attaches its own.
class NullHost final : public Host {
public:
    void playSound(SoundId) override {}
    bool musicPlaying() override { return false; }
    void startMusic() override {}
    void stopMusic() override {}
    void refreshMainWindow() override {}
    void updateMainWindow() override {}
    void queueCommand(int) override {}
    void rebuildLayout() override {}
    bool mainWindowExists() override { return false; }
    bool hintBusy() override { return false; }
    void endHint() override {}
    void gameWon() override {}
    void tellPlayer(const std::string&) override {}
};

} // namespace morvik
