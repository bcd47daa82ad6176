#pragma once

#include "engine/tween/Sequence.h"

namespace parlor::liquidsort {

class LiquidSortGameWidget;

// The board's entrance: every bottle starts two camera widths to the right and slides in, the
// bottles of a row a few frames apart, their liquid swaying harder on the way. The rows show
// at once; the sequence is linked to the board.
class LiquidSortBoardEntrance {
public:
    static engine::Sequence Build(LiquidSortGameWidget& board);
};

}  // namespace parlor::liquidsort
