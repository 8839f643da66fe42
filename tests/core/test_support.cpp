#include "test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <wx/init.h>

namespace morvik::test {

namespace {
// wxWidgets' base library must be initialised before its config classes are used.
struct WxBase {
    WxBase() { wxInitialize(); }
    ~WxBase() { wxUninitialize(); }
};
WxBase& wxBase() {
    static WxBase instance;
    return instance;
}
} // namespace

GameFixture::GameFixture() : game(clock) {
    wxBase();
    reopenStore();
    game.host = &host;
    game.tempPath = (folder.path() / "data").string();
    game.fillScoreTables();
}

GameFixture::~GameFixture() { game.config = nullptr; }

void GameFixture::reopenStore() {
    // The old store goes first, so two never exist on the same file.
    store.reset();
    store = std::make_unique<WxSettingsStore>((folder.path() / "config" / "MorvikAppDemo.conf").string());
    game.config = store.get();
}

std::string GameFixture::storeFileText() const {
    std::ifstream in(store->file());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Matrix boardFromRows(std::uint32_t size, const std::vector<int>& cells) {
    std::stringstream text;
    text << size;
    for (int v : cells) text << ' ' << v;
    Matrix board;
    board.read(text);
    return board;
}

} // namespace morvik::test
