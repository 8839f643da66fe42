#pragma once

#include <wx/event.h>

namespace morvik {

// A panel button was pressed (or the automatic hint fired): the event's id is the button id
// (BTN_*). Queued for the application object, which carries it out.
wxDECLARE_EVENT(panelButtonEvent, wxCommandEvent);
// Asks the main window to close and destroys it.
wxDECLARE_EVENT(closeMainWindowEvent, wxCommandEvent);
// Makes a new main window, the application's top window, and shows it.
wxDECLARE_EVENT(openMainWindowEvent, wxCommandEvent);

} // namespace morvik
