/*
 * Counts a board's features in one pass over its bottles, then weighs the counts into a single
 * score.
 */
#include "LiquidSortDifficulty.h"

#include <algorithm>
#include <vector>

namespace parlor::liquidsort {

int LiquidSortDifficulty::Score() const {
    // With 4 colours, 6 breaks and 2 empty bottles: 40 + 12 - 10 = 42. The max stops a board
    // without empty bottles from gaining 10.
    return 10 * Colors + 2 * Breaks + 4 * HiddenUnits + 12 * VeiledBottles + 8 * FrozenBottles - 10 * std::max(0, EmptyBottles - 1);
}

LiquidSortDifficulty LiquidSortDifficulty::Of(const LiquidSortBoard& board) {
    LiquidSortDifficulty d;
    std::vector<BottleItemConfigReference> colors;
    for (const auto& bottle : board.Bottles) {
        if (bottle->IsCovered()) ++d.VeiledBottles;
        if (bottle->IsFrozen) ++d.FrozenBottles;
        // A veiled or frozen bottle gives no room, so it is not counted as empty.
        if (bottle->IsEmpty() && !bottle->IsCovered() && !bottle->IsFrozen) ++d.EmptyBottles;
        const BottleItemModel* below = nullptr;
        for (const BottleItemModel& item : bottle->Items) {
            // Counting stops at the first empty slot.
            if (item.IsEmpty()) break;
            if (std::ranges::none_of(colors, [&](const auto& c) { return c.SameColor(item.Config); })) colors.push_back(item.Config);
            if (item.IsHidden) ++d.HiddenUnits;
            if (below && !below->SameColor(item)) ++d.Breaks;
            below = &item;
        }
    }
    d.Colors = static_cast<int>(colors.size());
    return d;
}

}  // namespace parlor::liquidsort
