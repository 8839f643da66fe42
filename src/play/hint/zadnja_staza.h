#pragma once

#include "play/hint/hint.h"

namespace morvik::hint {

// The centre row (last track), with the centre column already complete: one column slide for a
// cell below or above an empty place, else a row slide out, the column slide and the row slide
// back that restores the centre column.
class ZadnjaStaza final : public Hint {
public:
    explicit ZadnjaStaza(const GameState& game);
    Plan plan() override;
};

} // namespace morvik::hint
