#include "screens/about_dialog.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

namespace morvik {

AboutMorvikGame::AboutMorvikGame(wxWindow* parent, const wxString& title, const wxSize& size,
                                 const std::string& picturePath) {
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(parent, kWindowId, title, wxDefaultPosition, size, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER,
           wxDialogNameStr);
    CreateControls(picturePath);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void AboutMorvikGame::CreateControls(const std::string& picturePath) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    wxBitmap picture;
    wxImage image;
    // A missing picture is reported by the toolkit's log; the box still opens.
    if (image.LoadFile(wxString::FromUTF8(picturePath), wxBITMAP_TYPE_PNG)) picture = wxBitmap(image);
    auto* bitmap = new wxStaticBitmap(this, wxID_STATIC, picture, wxDefaultPosition, wxSize(480, 640), 0, "staticBitmap");
    column->Add(bitmap, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* line = new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine");
    column->Add(line, 0, wxGROW | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxGROW | wxALL, 5);
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    row->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void showAboutMorvikGame(wxWindow* parent, const std::string& dataFolder) {
    AboutMorvikGame about(parent, _("About Morvik Game"), wxSize(400, 300), dataFolder + "/about.png");
    about.ShowModal();
}

} // namespace morvik
