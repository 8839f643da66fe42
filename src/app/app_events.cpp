#include "app/app_events.h"

namespace morvik {

wxDEFINE_EVENT(commandEvent, wxCommandEvent);
wxDEFINE_EVENT(closeMainWindowEvent, wxCommandEvent);
wxDEFINE_EVENT(openMainWindowEvent, wxCommandEvent);

} // namespace morvik
