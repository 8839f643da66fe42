#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>

namespace morvik::test {

// Counts the key and mouse-button releases the toolkit hands to its windows. A release comes
// after its press and motions in the X server's queue: once it is counted, the whole gesture
// has been handled, however late a loaded machine delivered it. Installed for its lifetime.
struct ReleaseCounter : wxEventFilter {
    ReleaseCounter() { wxEvtHandler::AddFilter(this); }
    ~ReleaseCounter() override { wxEvtHandler::RemoveFilter(this); }
    ReleaseCounter(const ReleaseCounter&) = delete;
    ReleaseCounter& operator=(const ReleaseCounter&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_UP) ++keys;
        if (type == wxEVT_LEFT_UP) ++buttons;
        return Event_Skip;
    }
    int keys = 0, buttons = 0;
};

} // namespace morvik::test
