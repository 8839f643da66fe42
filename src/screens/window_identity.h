#pragma once

#include <string>

#include <wx/iconbndl.h>

class wxTopLevelWindow;

namespace morvik {

// The game's icon, as the desktop shows it in title bars, task bars and window switchers: the
// sizes the data generator draws up to 256 pixels (what a window can hand the desktop), read once from an icon theme folder (…/hicolor, with
// <size>x<size>/apps/<name>.png). Reading them also makes them the default icon of every window
// the game opens without one of its own (message boxes, the help window, the About box).
// Sizes that are missing or do not decode are left out; with none the desktop shows its own.
// Returns how many sizes were read.
int readWindowIcons(const std::string& themeFolder, const std::string& iconName);

// Gives the window the game's icons, when there are any.
void giveWindowIcons(wxTopLevelWindow& window);

// The name every window of the game has on the desktop.
inline constexpr const char* kGameWindowTitle = "Morvik Game";

// The role that tells the game's windows apart where their names are the same (WM_WINDOW_ROLE,
// which session managers and tests read): "main", "start-screen", "exit-screen".
void setWindowRole(wxTopLevelWindow& window, const char* role);

// Makes the window belong to another (transient for it): the window manager keeps it above that
// window and treats both as one program's.
void keepAbove(wxTopLevelWindow& window, wxTopLevelWindow& below);

// Whether a window manager runs that has a full-screen state (_NET_WM_STATE_FULLSCREEN among
// what it announces it supports).
bool managerHasFullScreen();

} // namespace morvik
