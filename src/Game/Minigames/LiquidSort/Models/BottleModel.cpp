/*
 * Answers what a bottle holds and what could be poured from it by scanning its slots, without
 * changing anything. The top run points into Items, so it must not be kept once that vector is
 * reassigned or destroyed.
 */
#include "Game/Minigames/LiquidSort/Models/BottleModel.h"

#include <algorithm>

namespace parlor::liquidsort {

bool BottleModel::IsEmpty() const {
    return std::ranges::all_of(Items, [](const BottleItemModel& item) { return item.IsEmpty(); });
}

bool BottleModel::IsSingleColorLeft() const {
    const BottleItemModel* previous = nullptr;
    int changes = 0;
    for (const BottleItemModel& item : Items) {
        if (item.IsEmpty()) continue;
        if (item.IsHidden) return false;
        // Counts runs of equal colour: red, red, blue gives 2, an empty bottle 0, and only 1
        // passes.
        if (!previous || !previous->SameColor(item)) ++changes;
        previous = &item;
    }
    return changes == 1;
}

bool BottleModel::TryGetTopItem(BottleTopRun& run) const {
    run = BottleTopRun{};
    if (IsEmpty() || IsCovered()) return false;
    // Stops at a filled slot, as IsEmpty has already ruled out a bottle without one.
    int top = Capacity() - 1;
    while (top >= 0 && Items[static_cast<std::size_t>(top)].IsEmpty()) --top;
    const BottleItemModel& item = Items[static_cast<std::size_t>(top)];
    if (item.IsHidden) return false;
    run.Item = &item;
    run.Index = top;
    run.Count = 1;
    for (int slot = top - 1; slot >= 0; --slot) {
        const BottleItemModel& below = Items[static_cast<std::size_t>(slot)];
        if (below.IsHidden || !below.SameColor(item)) break;
        ++run.Count;
    }
    return true;
}

}  // namespace parlor::liquidsort
