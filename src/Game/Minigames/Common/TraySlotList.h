#pragma once

#include <cstddef>
#include <vector>

#include "Game/Minigames/Common/TrayCellState.h"

namespace parlor {

// The occupied slots of a tray of threes, left to right, and what every tray does alike: find a
// slot, take one out, close the row up. A game's own slot rules (where an item goes in, what
// makes a three) derive from it with the item its slots hold. A slot's Index is the slot it is
// drawn at, which trails its place in the list while it slides.
template <class TItem>
class TraySlotList {
public:
    struct Slot {
        int Id = 0;
        TItem Item{};
        TrayCellState State = TrayCellState::MovingToTray;
        int Index = 0;
    };
    // A slide of a slot to slot `To` over `Count` slots.
    struct Slide {
        int Id = 0;
        int To = 0;
        int Count = 0;
    };

    // Every slot drawn off its place, merging ones excepted, slides to its place.
    std::vector<Slide> Compact() {
        std::vector<Slide> slides;
        for (int p = 0; p < Count(); ++p) {
            Slot& slot = _slots[static_cast<std::size_t>(p)];
            if (slot.Index == p || slot.State == TrayCellState::Merging) continue;
            slides.push_back({slot.Id, p, slot.Index - p});
            slot.Index = p;
        }
        return slides;
    }
    bool Remove(int id) {
        const int position = PositionOf(id);
        if (position < 0) return false;
        _slots.erase(_slots.begin() + position);
        return true;
    }
    // -1 when there is none.
    int PositionOf(int id) const {
        for (int p = 0; p < Count(); ++p)
            if (_slots[static_cast<std::size_t>(p)].Id == id) return p;
        return -1;
    }
    const Slot* Find(int id) const {
        const int position = PositionOf(id);
        return position < 0 ? nullptr : &_slots[static_cast<std::size_t>(position)];
    }
    Slot* Find(int id) {
        const int position = PositionOf(id);
        return position < 0 ? nullptr : &_slots[static_cast<std::size_t>(position)];
    }
    const std::vector<Slot>& Slots() const { return _slots; }
    int Count() const { return static_cast<int>(_slots.size()); }
    bool Empty() const { return _slots.empty(); }
    void Clear() { _slots.clear(); }

protected:
    std::vector<Slot> _slots;
};

}  // namespace parlor
