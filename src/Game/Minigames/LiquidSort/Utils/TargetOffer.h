#pragma once

namespace parlor::liquidsort {

class BottleItemModel;

// What a bottle offers as a pour's target.
struct TargetOffer {
    int FreeSlots = 0;
    // The topmost visible unit; none in an empty target.
    const BottleItemModel* TopItem = nullptr;
    // The lowest empty slot; -1 when there is none.
    int StartIndex = -1;
    // No hidden unit and a single visible colour (an empty target is uniform).
    bool IsUniform = true;
};

}  // namespace parlor::liquidsort
