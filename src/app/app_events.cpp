/*
 * Defines the event types the header declares, once for the whole program.
 */
#include "app/app_events.h"

namespace morvik {

wxDEFINE_EVENT(panelButtonEvent, wxCommandEvent);
wxDEFINE_EVENT(closeMainWindowEvent, wxCommandEvent);
wxDEFINE_EVENT(openMainWindowEvent, wxCommandEvent);

} // namespace morvik
