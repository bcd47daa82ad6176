#pragma once

namespace parlor::liquidsort {

class BottleItemModel;

// The pourable run on top of a bottle: its top unit, its length and the top unit's slot.
struct BottleTopRun {
    const BottleItemModel* Item = nullptr;
    int Count = 0;
    int Index = 0;
};

}  // namespace parlor::liquidsort
