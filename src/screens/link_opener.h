#pragma once

#include <functional>
#include <string>

namespace morvik {

// Opens an address of the exit screen's links on the player's desktop, the address always one
// argument of the program started (never through a shell):
// - a page on this machine ("file:"): in the desktop's web browser (the program the desktop
//   names for "https" addresses), never in whatever edits HTML files;
// - any other address (the web page, the "mailto:" link): through xdg-open, the desktop's opener.
// cannotOpen runs on the main thread when nothing opens it: no browser, no opener, or xdg-open
// ended with a failure (it says so by its exit status, once it has tried).
void openOnDesktop(const std::string& address, std::function<void()> cannotOpen);

} // namespace morvik
