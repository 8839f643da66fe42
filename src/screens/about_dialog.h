#pragma once

#include <string>

#include <wx/dialog.h>

namespace morvik {

// The About box: the picture "about.png" from the data folder above a line and an OK
// button. The dialog grows to fit the picture whatever size it is asked for.
class AboutMorvikGame : public wxDialog {
public:
    static constexpr int kWindowId = 10008;

    AboutMorvikGame(wxWindow* parent, const wxString& title, const wxSize& size, const std::string& picturePath);

private:
    void CreateControls(const std::string& picturePath);
};

// Runs the About box modally over `parent`, with the picture of the data folder.
void showAboutMorvikGame(wxWindow* parent, const std::string& dataFolder);

} // namespace morvik
