// The commands that name a game by its code: copy the code of the game in play, play a code the
// player types, play today's board.
#include <wx/clipbrd.h>

#include "app/morvik_app.h"
#include "core/daily_game.h"
#include "core/game_code.h"
#include "screens/code_entry.h"
#include "screens/main_dlg.h"

namespace morvik {

namespace {

// A typed text quoted back to the player: long enough to see what went wrong, never a page.
std::string quoted(const std::string& typed) {
    constexpr std::size_t kShown = 32;
    std::size_t cut = typed.size();
    if (cut > kShown) {
        // Cut before a whole character: half of one would make the message no text at all.
        cut = kShown;
        while (cut > 0 && (static_cast<unsigned char>(typed[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string text(1, '"');
    text.append(typed, 0, cut);
    if (cut < typed.size()) text.append("...");
    text.push_back('"');
    return text;
}

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

} // namespace

void MorvikApp::copyGameCode() {
    const std::string code = game.gameDesc ? gameCode(*game.gameDesc) : std::string();
    if (code.empty()) return;
    // Open fails while another program holds the clipboard's lock; the player is given the
    // code to write down instead of a copy that silently did not happen.
    wxClipboardLocker locked;
    if (!locked || !wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(code))))
        game.host->tellPlayer("The game code " + code + " could not be put on the clipboard.");
}

void MorvikApp::playCodeCommand() {
    if (!mainWindow) return;
    const std::optional<std::string> typed = askForGameCode(mainWindow);
    // A box closed, or left empty, asks for nothing.
    if (!typed || blank(*typed)) return;
    const std::optional<GameDesc> desc = parseGameCode(*typed);
    if (!desc) {
        // The game in play stays as it was.
        game.host->tellPlayer(quoted(*typed) + " is not a game code. A game code has nine letters and digits, such as 9VW-EZ9-NJQ.");
        return;
    }
    playChosenBoard(*desc);
}

void MorvikApp::playTodaysBoard() { playChosenBoard(dailyGameDesc(game.boardSize, todayUtc(game.clock()))); }

void MorvikApp::playChosenBoard(const GameDesc& desc) {
    // Another size's pictures are decoded first, as for a new game of that size from the menu.
    sizeChangeWaiting = whenSizeDecoded(desc.size, [this, desc] { game.playGame(desc); });
    if (!sizeChangeWaiting) game.playGame(desc);
}

} // namespace morvik
