#pragma once

#include "Utilities/Vector2Int.h"

namespace parlor {

// One tap on a board item: where, whether the item could move, and whether the tap was a play.
struct LevelItemClick {
    Vector2Int position;
    bool isMovable = false;
    bool isPlayable = false;
};

}  // namespace parlor
