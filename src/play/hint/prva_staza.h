#pragma once

#include "play/hint/hint.h"

namespace morvik::hint {

// The centre column (track 0): gathers the colour that holds most of it, each cell with one row
// slide, or a column slide and a row slide.
class PrvaStaza final : public Hint {
public:
    explicit PrvaStaza(const GameState& game);
    Plan plan() override;
};

} // namespace morvik::hint
