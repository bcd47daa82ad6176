/*
 * Measures a level's board as a box: first the rectangle around the floors, then the sides where
 * cat boxes stand outside it, and last the cell range turned into a centre and half sizes.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcBoardBoundsCalculator.h"

#include <algorithm>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

CtcBoardBounds CtcBoardBoundsCalculator::CalculateBounds(const CaptureCatLevelData& level, float catBoxSizeMultiplier) {
    if (level.Floors.empty()) return {};
    Vector2Int low = level.Floors.front().Position, high = low;
    for (const auto& floor : level.Floors) {
        low = {std::min(low.x, floor.Position.x), std::min(low.y, floor.Position.y)};
        high = {std::max(high.x, floor.Position.x), std::max(high.y, floor.Position.y)};
    }
    bool right = false, up = false, left = false, down = false;
    for (const auto& box : level.CatBoxes) {
        // A box within the floor rectangle adds no room, even on a cell that has no floor.
        if (IsInsideField(box.Position, low, high)) continue;
        // A box stands on the side opposite the way it opens.
        right |= box.Direction == CtcDirection::Right;
        up |= box.Direction == CtcDirection::Up;
        left |= box.Direction == CtcDirection::Left;
        down |= box.Direction == CtcDirection::Down;
    }
    float minX = static_cast<float>(low.x), minY = static_cast<float>(low.y);
    float maxX = static_cast<float>(high.x), maxY = static_cast<float>(high.y);
    // Each flag widens its side once, however many boxes stand there.
    if (right) minX -= catBoxSizeMultiplier;
    if (up) minY -= catBoxSizeMultiplier;
    if (left) maxX += catBoxSizeMultiplier;
    if (down) maxY += catBoxSizeMultiplier;
    // The + 1 takes in the far edge of the last cell: columns 0 to 3 with a box opening Right and
    // a multiplier of 2 give centre 1 and half size 3, so -2 to 4.
    return {{(minX + maxX + 1) / 2, (minY + maxY + 1) / 2, 0}, {(maxX - minX + 1) / 2, (maxY - minY + 1) / 2, 0}};
}

bool CtcBoardBoundsCalculator::IsInsideField(Vector2Int pos, Vector2Int min, Vector2Int max) {
    return pos.x >= min.x && pos.x <= max.x && pos.y >= min.y && pos.y <= max.y;
}

}  // namespace parlor::capturecat
