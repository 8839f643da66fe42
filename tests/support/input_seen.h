#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

namespace morvik::test {

// What the toolkit has handed to its windows of the simulated input: the key and mouse-button
// releases, and where the pointer was last seen moving (screen pixels). The X server delivers
// input in order, so once a release is counted the whole gesture has been handled, and once the
// pointer is seen at a place every earlier step has been, however late a loaded machine
// delivered them. Installed for its lifetime.
struct InputSeen : wxEventFilter {
    InputSeen() { wxEvtHandler::AddFilter(this); }
    ~InputSeen() override { wxEvtHandler::RemoveFilter(this); }
    InputSeen(const InputSeen&) = delete;
    InputSeen& operator=(const InputSeen&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_UP) ++keyReleases;
        if (type == wxEVT_LEFT_UP) ++buttonReleases;
        if (type == wxEVT_MOTION)
            if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
                pointer = window->ClientToScreen(static_cast<wxMouseEvent&>(event).GetPosition());
        return Event_Skip;
    }
    int keyReleases = 0, buttonReleases = 0;
    wxPoint pointer{-1, -1};
};

} // namespace morvik::test
