#include "screens/about_dialog.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include "layout/layout_view.h"
#include "render/canvas_support.h"

namespace morvik {

AboutMorvikGame::AboutMorvikGame(wxWindow* parent, const wxString& title, const wxSize& size,
                                 const std::string& picturePath) {
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(parent, kWindowId, title, wxDefaultPosition, size, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER,
           wxDialogNameStr);
    CreateControls(picturePath);
    GetSizer()->SetSizeHints(this);
    fitWorkArea();
}

void AboutMorvikGame::fitWorkArea() {
    // On a screen too small for the box (the picture is 640 pixels high) the picture is
    // shrunk by one factor until the whole box fits the work area, and the box is centred there.
    const wxRect work = workAreaOf(GetParent());
    // What the box needs, from its sizer: the toolkit may already have cut the window to the screen.
    const wxSize box = ClientToWindowSize(GetSizer()->GetMinSize()), shown = picture->GetMinSize();
    const int otherWidth = box.x - shown.x, otherHeight = box.y - shown.y;
    const double factor = shrinkToFit(shown.x, shown.y, std::max(1, work.width - otherWidth),
                                      std::max(1, work.height - otherHeight));
    if (factor < 1.0 && whole.IsOk()) {
        const wxSize smaller(std::max(1, int(shown.x * factor)), std::max(1, int(shown.y * factor)));
        picture->SetBitmap(wxBitmap(whole.Scale(smaller.x, smaller.y, wxIMAGE_QUALITY_HIGH)));
        picture->SetMinSize(smaller);
        picture->SetSize(smaller);
        GetSizer()->SetSizeHints(this);
        Layout();
    }
    const wxSize placed = GetSize();
    SetPosition({work.x + std::max(0, (work.width - placed.x) / 2), work.y + std::max(0, (work.height - placed.y) / 2)});
}

void AboutMorvikGame::CreateControls(const std::string& picturePath) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    wxBitmap bitmap;
    // A missing picture is reported by the toolkit's log; the box still opens.
    if (whole.LoadFile(wxString::FromUTF8(picturePath), wxBITMAP_TYPE_PNG)) bitmap = wxBitmap(whole);
    picture = new wxStaticBitmap(this, wxID_STATIC, bitmap, wxDefaultPosition, wxSize(480, 640), 0, "staticBitmap");
    column->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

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
