#include "play/hint/hint.h"
#include "play/hint/ostale_staze.h"
#include "play/hint/prva_staza.h"
#include "play/hint/zadnja_staza.h"
#include "play/hint/zen_hints.h"

namespace morvik::hint {

void requestHint(GameState& game) {
    replaceCurrentHint(nullptr);
    const auto& done = game.groupComplete;
    const int tracks = static_cast<int>(done.size());
    if (tracks < 2) return;
    const int last = tracks - 1;
    if (game.gameType == ZEN) {
        game.evaluate(true);
        if (!done[0])
            replaceCurrentHint(std::make_unique<ZenPrvaStaza>(game));
        else if (!done[last])
            replaceCurrentHint(std::make_unique<ZenZadnjaStaza>(game));
        else
            replaceCurrentHint(std::make_unique<ZenOstaleStaze>(game));
        return;
    }
    if (!done[0]) {
        replaceCurrentHint(std::make_unique<PrvaStaza>(game));
        return;
    }
    if (!done[last]) {
        replaceCurrentHint(std::make_unique<ZadnjaStaza>(game));
        return;
    }
    // The sloped tracks from the outside in: 1, n-1, 2, n-2, ...
    const int half = tracks / 2;
    for (int i = 1; i < half; ++i) {
        if (!done[i]) {
            replaceCurrentHint(std::make_unique<OstaleStaze>(game, i));
            return;
        }
        if (!done[tracks - 1 - i]) {
            replaceCurrentHint(std::make_unique<OstaleStaze>(game, tracks - 1 - i));
            return;
        }
    }
}

} // namespace morvik::hint
