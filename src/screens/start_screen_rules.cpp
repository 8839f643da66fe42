#include "screens/start_screen_rules.h"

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

bool hasSavedGame(const SettingsStore* store, const std::string& playerName) {
    return store && !playerName.empty() && store->has(playerName + "/OldGameData");
}

std::string nameLineText(const std::string& name, unsigned paintCount) {
    return name + ((paintCount / 100) % 2 == 0 ? "_" : "");
}

ScreenQuad screenQuad(const LayoutRect& rect, int canvasWidth, int canvasHeight) {
    if (canvasWidth <= 0 || canvasHeight <= 0) return {};
    const double w = canvasWidth, h = canvasHeight;
    return {rect.x / w, (rect.x + rect.width - 1) / w, 1.0 - (rect.y + rect.height - 1) / h, 1.0 - rect.y / h};
}

HoverChange HoverTracker::update(const LayoutRect& rect, int x, int y, bool counts) {
    if (!counts) {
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

std::string friendMailLink(const std::string& address) { return "mailto:?subject=morvik game&body=" + address; }

std::string webAddress(const SettingsStore* store) {
    std::string address = kDefaultWebAddress;
    if (store) store->readString(kWebAddressKey, address);
    return address;
}

} // namespace morvik
