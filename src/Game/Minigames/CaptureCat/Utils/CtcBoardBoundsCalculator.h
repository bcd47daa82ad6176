#pragma once

#include "Game/Minigames/CaptureCat/Utils/CtcBoardBounds.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

class CaptureCatLevelData;

// The extent of a level's board: its floors, widened on a side where cat boxes stand outside.
class CtcBoardBoundsCalculator {
public:
    // Cell (x, y) spans x..x + 1; a level without floors gives an empty box at the origin.
    static CtcBoardBounds CalculateBounds(const CaptureCatLevelData& level, float catBoxSizeMultiplier);
    // Bounds included.
    static bool IsInsideField(Vector2Int pos, Vector2Int min, Vector2Int max);
};

}  // namespace parlor::capturecat
