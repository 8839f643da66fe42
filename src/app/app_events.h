#pragma once

#include <wx/event.h>

namespace morvik {

// A command (core/commands.h) queued by any sender: the event's id is the command. The
// application's one dispatcher carries it out.
wxDECLARE_EVENT(commandEvent, wxCommandEvent);
// Asks the main window to close and destroys it.
wxDECLARE_EVENT(closeMainWindowEvent, wxCommandEvent);
// Makes a new main window, the application's top window, and shows it.
wxDECLARE_EVENT(openMainWindowEvent, wxCommandEvent);

} // namespace morvik
