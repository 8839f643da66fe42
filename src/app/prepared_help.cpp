#include "app/prepared_help.h"

#include <wx/config.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpfrm.h>
#include <wx/sysopt.h>

#include "screens/window_identity.h"

namespace morvik {

void readHelpBooksFromArchives() {
    static const bool added = [] {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
        return true;
    }();
    (void)added;
}

void PreparedHelpController::prepareFrame() {
    // Its contents are read when it is built: a frame built before the book would stay empty.
    if (prepared || GetHelpWindow() || m_helpData.GetBookRecArray().empty()) return;
    // The frame reads its size and place from the same settings as one built when shown.
    if (!m_Config) {
        m_Config = wxConfigBase::Get(false);
        if (m_Config) m_ConfigRoot = "wxWindows/wxHtmlHelpController";
    }
    prepared = wxHtmlHelpController::CreateHelpFrame(&m_helpData);
    if (prepared) belongToTheGame(*prepared.get());
}

void PreparedHelpController::dropPreparedFrame() {
    if (wxHtmlHelpFrame* frame = prepared.get()) frame->Destroy();
    prepared = nullptr;
}

wxHtmlHelpFrame* PreparedHelpController::CreateHelpFrame(wxHtmlHelpData* data) {
    if (prepared && data == &m_helpData) {
        wxHtmlHelpFrame* frame = prepared.get();
        prepared = nullptr;
        return frame;
    }
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    if (frame) belongToTheGame(*frame);
    return frame;
}

void PreparedHelpController::belongToTheGame(wxHtmlHelpFrame& frame) {
    // The toolkit gives the book's frame a help icon of its own; the game's is the one the desktop
    // shows for the game. Made with the main window as its parent, the frame still is no
    // transient window of it (the toolkit does that for dialogs only): it opened below the game.
    giveWindowIcons(frame);
    if (auto* game = dynamic_cast<wxTopLevelWindow*>(GetParentWindow())) keepAbove(frame, *game);
}

} // namespace morvik
