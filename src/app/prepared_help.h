#pragma once

#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/weakref.h>

namespace morvik {

// Lets the toolkit's file system read the help book, a zip archive. Its pages and pictures
// (.html, .png) get their types from the toolkit's short list of extensions rather than from the
// desktop's MIME database, which the first page read would otherwise load: over a megabyte,
// kept for the program's life. Once per program; later calls do nothing.
void readHelpBooksFromArchives();

// The help book's controller, able to build the book's frame ahead. The toolkit builds the
// frame (its tool bar, contents tree, index, search page and page view) when the book is
// first shown, about 45 ms on a software-rendered desktop: a pause after F1 the player feels.
// Built hidden while the game idles, F1 then only shows it.
class PreparedHelpController final : public wxHtmlHelpController {
public:
    // Builds the frame now, hidden, unless one is built or shown already.
    void prepareFrame();
    // The frame built and waiting, hidden (null when there is none).
    wxHtmlHelpFrame* preparedFrame() const { return prepared.get(); }
    // Destroys a frame built and never shown (before the toolkit ends).
    void dropPreparedFrame();

protected:
    // Hands over the frame built ahead, or builds one.
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;

private:
    // The game's icon for the frame, and the main window (the parent window given) below it.
    void belongToTheGame(wxHtmlHelpFrame& frame);
    // The toolkit may destroy the hidden frame itself as the program ends: the reference
    // forgets it then.
    wxWeakRef<wxHtmlHelpFrame> prepared;
};

} // namespace morvik
