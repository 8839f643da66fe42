#include "screens/window_identity.h"

#include <filesystem>
#include <system_error>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/toplevel.h>

namespace morvik {

namespace {

// The sizes the generator draws, up to 256: a window's icons travel to the window manager in one
// X property (_NET_WM_ICON), which GTK keeps under 262,144 numbers, and the 512-pixel icon alone
// would fill it (GTK would drop it). Launchers take that one from the icon theme.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

wxIconBundle& bundle() {
    static wxIconBundle icons;
    return icons;
}

// Windows made without an icon of their own (the toolkit's message box, the help book's frame)
// take GTK's default list: it is the same bundle.
void makeDefaultIcons(const wxIconBundle& icons) {
    GList* list = nullptr;
    for (std::size_t i = 0; i < icons.GetIconCount(); ++i) {
        const wxIcon icon = icons.GetIconByIndex(i);
        if (GdkPixbuf* pixbuf = icon.GetPixbuf()) list = g_list_append(list, pixbuf);
    }
    // GTK takes its own references to the pictures; the list is the caller's.
    gtk_window_set_default_icon_list(list);
    g_list_free(list);
}

} // namespace

int readWindowIcons(const std::string& themeFolder, const std::string& iconName) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxIconBundle icons;
    for (const int size : kIconSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path file =
            std::filesystem::path(themeFolder) / (side + "x" + side) / "apps" / (iconName + ".png");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // A damaged picture is left out quietly: the other sizes serve.
        wxLogNull quiet;
        wxImage picture;
        if (!picture.LoadFile(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG) || picture.GetWidth() != size ||
            picture.GetHeight() != size)
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(picture));
        if (icon.IsOk()) icons.AddIcon(icon);
    }
    bundle() = icons;
    if (!icons.IsEmpty()) makeDefaultIcons(icons);
    return int(icons.GetIconCount());
}

void giveWindowIcons(wxTopLevelWindow& window) {
    if (!bundle().IsEmpty()) window.SetIcons(bundle());
}

void setWindowRole(wxTopLevelWindow& window, const char* role) {
    if (GtkWidget* widget = window.GetHandle(); widget && GTK_IS_WINDOW(widget)) gtk_window_set_role(GTK_WINDOW(widget), role);
}

void keepAbove(wxTopLevelWindow& window, wxTopLevelWindow& below) {
    GtkWidget* upper = window.GetHandle();
    GtkWidget* lower = below.GetHandle();
    if (upper && lower && GTK_IS_WINDOW(upper) && GTK_IS_WINDOW(lower))
        gtk_window_set_transient_for(GTK_WINDOW(upper), GTK_WINDOW(lower));
}

bool managerHasFullScreen() {
    GdkScreen* screen = gdk_screen_get_default();
    return screen && GDK_IS_X11_SCREEN(screen) &&
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN"));
}

} // namespace morvik
