#pragma once

#include <string>

#include <wx/string.h>

namespace morvik {

// Reads the game's message catalog, "morvik.mo", from <dataFolder>/locale/<language>/LC_MESSAGES:
// the player's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as gettext reads them) when there
// is a catalog for it (or for its base language: "de" for "de_AT"), otherwise English. Only that folder is searched, never the system's catalogs, and the
// C library's locale is left alone (the saved files are written and read with "." decimals). A
// catalog that cannot be read is told on stderr, naming the file; the game's own English names
// stand in for its texts. False when no catalog was read.
bool readMessageCatalog(const std::string& dataFolder);

// The main window's title: "MainDlg" through the catalog ("Morvik Game" in English), or
// "Morvik Game" itself when no catalog translates it.
wxString mainWindowTitle();

// The icon theme folder (…/hicolor) that holds the game's icons for the data folder found, and
// the icons' name; empty when neither the installed nor the build tree's folder is there.
std::string iconThemeFolder(const std::string& dataFolder);
std::string iconName();

} // namespace morvik
