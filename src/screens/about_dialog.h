#pragma once

#include <string>

#include <wx/dialog.h>
#include <wx/image.h>

class wxStaticBitmap;

namespace morvik {

// The About box: the picture "about.png" from the data folder above a line and an OK
// button. The dialog grows to fit the picture whatever size it is asked for, and shrinks the
// picture when the box would not fit the desktop's work area; it opens centred there.
class AboutMorvikGame : public wxDialog {
public:
    static constexpr int kWindowId = 10008;

    AboutMorvikGame(wxWindow* parent, const wxString& title, const wxSize& size, const std::string& picturePath);

private:
    void CreateControls(const std::string& picturePath);
    void fitWorkArea();

    wxImage whole;  // the picture as read, before any shrinking
    wxStaticBitmap* picture = nullptr;
};

// Runs the About box modally over `parent`, with the picture of the data folder.
void showAboutMorvikGame(wxWindow* parent, const std::string& dataFolder);

} // namespace morvik
