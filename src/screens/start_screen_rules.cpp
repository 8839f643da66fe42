#include "screens/start_screen_rules.h"

#include "core/game_code.h"
#include "core/saved_game.h"

namespace morvik {

void applyNameKey(std::string& name, int keyCode) {
    if (keyCode == kBackspaceKey) {
        if (!name.empty()) name.pop_back();
        return;
    }
    const bool letter = keyCode >= 'A' && keyCode <= 'Z';
    const bool digit = keyCode >= '0' && keyCode <= '9';
    if ((letter || digit) && name.size() < kMaxNameLength) name.push_back(static_cast<char>(keyCode));
}

void applyNameKey(std::string& name, int keyCode, bool& offered) {
    const bool typed = (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9');
    if (offered && typed) name.clear();
    // The copy is taken after the clearing: with an offered "A" and a typed A, a copy taken
    // earlier would equal the result and the name would stay marked as offered.
    const std::string before = name;
    applyNameKey(name, keyCode);
    if (name != before) offered = false;
}

void applyCodeKey(std::string& code, int keyCode) {
    if (keyCode == kBackspaceKey) {
        if (!code.empty()) code.pop_back();
        return;
    }
    const bool symbol = (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9') || keyCode == '-';
    if (symbol && code.size() < kMaxCodeLength) code.push_back(static_cast<char>(keyCode));
}

CodeChoice chooseCode(const std::string& typed, bool hasName) {
    if (!hasName) return {std::nullopt, kNameFirstMessage};
    if (const std::optional<GameDesc> game = parseGameCode(typed)) return {game, {}};
    if (typed.empty()) return {std::nullopt, "TYPE A GAME CODE, SUCH AS 9VW-EZ9-NJQ"};
    return {std::nullopt, "NOT A GAME CODE: " + typed};
}

std::string todayKey(std::uint32_t size) { return "today_" + std::to_string(size) + ":"; }

StartChoice startChoiceOf(int modalResult) {
    if (modalResult == 1) return StartChoice::LastGame;
    if (modalResult == kQuitResult) return StartChoice::Quit;
    if (modalResult == kPlayGameResult) return StartChoice::PlayGame;
    return StartChoice::NewGame;
}

StartChoice enterChoice(bool hasLastGame) { return hasLastGame ? StartChoice::LastGame : StartChoice::NewGame; }

std::string offeredName(const SettingsStore* store) {
    std::string stored;
    if (!store || !store->readString(kLastPlayerKey, stored)) return {};
    // Whatever the file holds, only a name the entry accepts key by key is offered.
    std::string name;
    for (const char c : stored) applyNameKey(name, static_cast<unsigned char>(c));
    // A stored "ana" loses its lower-case letters and "ABCDEFGHI" its ninth, so neither equals
    // what was stored and no name is offered.
    return name == stored ? name : std::string();
}

bool hasLastGame(const SettingsStore* store, const std::string& playerName) {
    // Last game continues the last game only; an own save alone is Load game's.
    return store && !playerName.empty() && store->has(savedGameKey(playerName, GameSlot::LastGame));
}

std::string nameLineText(const std::string& name, unsigned paintCount) {
    return name + ((paintCount / 100) % 2 == 0 ? "_" : "");
}

ScreenQuad screenQuad(const LayoutRect& rect, int canvasWidth, int canvasHeight) {
    if (canvasWidth <= 0 || canvasHeight <= 0) return {};
    const double w = canvasWidth, h = canvasHeight;
    // The far edges name the last pixel inside: a 100 by 50 rectangle at the origin of a 200 by
    // 100 canvas gives right 0.495, bottom 0.51 and top 1.
    return {rect.x / w, (rect.x + rect.width - 1) / w, 1.0 - (rect.y + rect.height - 1) / h, 1.0 - rect.y / h};
}

HoverChange HoverTracker::update(const LayoutRect& rect, int x, int y, bool counts) {
    if (!counts) {
        // No Left is reported for a button that stops counting while the pointer is on it; if it
        // counts again there, the next result is Entered.
        over = wasOver = false;
        return Outside;
    }
    wasOver = over;
    over = x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
    if (over && wasOver) return StillInside;
    if (over) return Entered;
    if (wasOver) return Left;
    return Outside;
}

std::string percentEncoded(const std::string& text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // A plain char may be negative, and its shifted value would then index before hex; as a
        // byte, 0xC3 gives 12 and 3, so "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

std::string fileAddress(const std::string& absolutePath) {
    std::string out = "file://";
    std::size_t start = 0;
    while (start <= absolutePath.size()) {
        const std::size_t slash = absolutePath.find('/', start);
        const std::size_t end = slash == std::string::npos ? absolutePath.size() : slash;
        out += percentEncoded(absolutePath.substr(start, end - start));
        if (slash == std::string::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out;
}

std::string friendMailLink(const std::string& pageAddress) {
    const bool onTheWeb = pageAddress.starts_with("https://") || pageAddress.starts_with("http://");
    const std::string body = onTheWeb ? pageAddress : "Morvik Game: a puzzle on a ring-shaped board.";
    return "mailto:?subject=" + percentEncoded("morvik game") + "&body=" + percentEncoded(body);
}

std::string webAddress(const SettingsStore* store, const std::string& gamePage) {
    std::string address = gamePage;
    if (store) store->readString(kWebAddressKey, address);
    return address;
}

} // namespace morvik
