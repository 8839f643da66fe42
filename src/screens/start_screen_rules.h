#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/game_desc.h"
#include "core/settings_store.h"
#include "layout/layout.h"

namespace morvik {

// What the start and exit screen shows: the intro video, the start picture fading in, the menu
// with the name entry, or the farewell picture of the exit screen.
enum StartScreenState { Intro = 0, FadeIn = 1, Menu = 2, Farewell = 3 };

// Key codes of the name entry: letters arrive as their upper-case code whatever Shift does.
constexpr int kBackspaceKey = 8;
constexpr std::size_t kMaxNameLength = 8;

// Applies one key to the player's name: Backspace removes the last character, A-Z and 0-9
// append while the name is shorter than eight characters, every other key changes nothing.
void applyNameKey(std::string& name, int keyCode);
// The same for a name that may still be the one offered at the start (`offered`): the first
// letter or digit typed replaces an offered name, as typing over a selected field does, while
// Backspace edits it. Any change makes the name the player's own.
void applyNameKey(std::string& name, int keyCode, bool& offered);

// What the player chose on the start screen: PlayGame is a game code's board or today's.
enum class StartChoice { NewGame, LastGame, Quit, PlayGame };
// The start screen's modal results: 0 a new game, 1 the last game, the quit result, and the
// result of a chosen board (the dialog keeps which).
inline constexpr int kQuitResult = 2;
inline constexpr int kPlayGameResult = 3;

// The start screen's two typing lines: the player's name and a game code. Tab or a click on a
// line moves the typing to it.
enum class StartField { Name, Code };
// A code as the game writes it has eleven characters (core/game_code.h).
inline constexpr std::size_t kMaxCodeLength = 11;
// Applies one key to the code being typed: Backspace removes the last character; letters,
// digits and "-" append up to eleven characters (letters arrive upper case, as for the name).
void applyCodeKey(std::string& code, int keyCode);
// What Enter on the code line gives: the code's game, or the message saying why nothing starts.
struct CodeChoice {
    std::optional<GameDesc> game;
    std::string message;
};
CodeChoice chooseCode(const std::string& typed, bool hasName);
// The message when a board is chosen before a name is typed: statistics belong to a player.
// The messages are upper case: the screen's bitmap font has the capitals, the digits and a few
// signs, not every small letter nor the quote.
inline constexpr const char* kNameFirstMessage = "TYPE YOUR NAME FIRST";

// Today's board on the start screen: one place per size, under the layout keys "today_3:" to
// "today_13:".
std::string todayKey(std::uint32_t size);
StartChoice startChoiceOf(int modalResult);
// The choice Enter makes: the first button the player sees, the last game when there is one.
StartChoice enterChoice(bool hasLastGame);

// The settings key of the last player's name, and the name the start screen offers: that name
// when it is one the entry could have typed, otherwise none.
inline constexpr const char* kLastPlayerKey = "LastPlayer";
std::string offeredName(const SettingsStore* store);

// Whether the settings store holds a last game of that player, the game Last game continues.
bool hasLastGame(const SettingsStore* store, const std::string& playerName);

// The name line: the name followed by a cursor that blinks every 100 menu frames.
std::string nameLineText(const std::string& name, unsigned paintCount);

// A rectangle of the screen's canvas (pixels, top-left origin) as corners of the canvas' unit
// square (bottom-left origin).
struct ScreenQuad {
    double left = 0, right = 0, bottom = 0, top = 0;
};
ScreenQuad screenQuad(const LayoutRect& rect, int canvasWidth, int canvasHeight);

// Pointer tracking of a screen button, as the panel buttons do it.
enum HoverChange { Outside = 0, Entered = 1, StillInside = 2, Left = 3 };
struct HoverTracker {
    bool over = false;
    bool wasOver = false;
    // `counts` false (a hidden button, or the last-game button without a saved game) clears
    // both flags.
    HoverChange update(const LayoutRect& rect, int x, int y, bool counts = true);
};

// Text percent-encoded for a link: every byte but the unreserved letters, digits and "-._~"
// becomes %XX (UTF-8 bytes one by one), so spaces, "&", "?" and "#" cannot change the link.
std::string percentEncoded(const std::string& text);

// A file of this machine as an address a browser opens ("file:///usr/share/..."), each path
// step percent-encoded.
std::string fileAddress(const std::string& absolutePath);

// The tell-a-friend mail link: subject "morvik game", the body the page's address when it is on
// the web; a page on this machine means nothing to a friend, so then the body names the game.
std::string friendMailLink(const std::string& pageAddress);

// The page the web button opens: the setting "WebAddress" when the settings hold one, else the
// game's page (the build's web address, or the page installed with the data).
inline constexpr const char* kWebAddressKey = "WebAddress";
std::string webAddress(const SettingsStore* store, const std::string& gamePage);

} // namespace morvik
