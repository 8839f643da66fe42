#pragma once

#include "play/hint/hint.h"

namespace morvik::hint {

// A sloped track, once the centre column and row are complete. Each hint brings one cell of the
// gathered colour onto one empty place with a short commutator of slides whose only lasting
// change is a 3-cycle, so every completed track stays complete.
class OstaleStaze final : public Hint {
public:
    OstaleStaze(const GameState& game, int trackIndex);
    // The transfers (cell -> place, not necessarily on one line) for the whole track.
    Plan plan() override;
    // Replaces `start` by the nearest other cell of an incomplete track on its row (alongRow)
    // or column; false when there is none.
    bool findLibero(Cell& start, bool alongRow) const;

private:
    bool trackDone(const Cell& cell) const;
    Plan expand(const HintMove& transfer);
};

} // namespace morvik::hint
