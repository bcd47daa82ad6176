#include "Game/Minigames/TileSort/Views/TileSortTraySlots.h"

#include <algorithm>
#include <set>

namespace parlor::tilesort {

namespace {

bool IsMatched(TileSortTrayCellState state) {
    return state == TileSortTrayCellState::ReadyToMerge || state == TileSortTrayCellState::Merging;
}

}  // namespace

int TileSortTraySlots::GetIndexForShape(TileShape shape) const {
    for (int i = Count() - 1; i >= 0; --i) {
        const Slot& slot = _slots[static_cast<std::size_t>(i)];
        if (slot.Shape != shape) continue;
        return IsMatched(slot.State) ? Count() : i + 1;
    }
    return Count();
}

int TileSortTraySlots::Insert(int key, TileShape shape) {
    const int index = GetIndexForShape(shape);
    _slots.insert(_slots.begin() + index, Slot{key, shape, TileSortTrayCellState::MovingToTray, index});
    return index;
}

void TileSortTraySlots::MarkMatch(int position) {
    for (int i = std::max(0, position - 2); i <= position && i < Count(); ++i)
        _slots[static_cast<std::size_t>(i)].State = TileSortTrayCellState::ReadyToMerge;
}

std::optional<TileSortTraySlots::Slide> TileSortTraySlots::ShiftRight(int key) {
    Slot* slot = FindMutable(key);
    if (!slot || PositionOf(key) == slot->Index) return std::nullopt;
    ++slot->Index;
    return Slide{key, slot->Index, 1};
}

std::vector<TileSortTraySlots::Slide> TileSortTraySlots::Compact() {
    std::vector<Slide> slides;
    for (int p = 0; p < Count(); ++p) {
        Slot& slot = _slots[static_cast<std::size_t>(p)];
        if (slot.Index == p || slot.State == TileSortTrayCellState::Merging) continue;
        slides.push_back({slot.Key, p, slot.Index - p});
        slot.Index = p;
    }
    return slides;
}

bool TileSortTraySlots::Remove(int key) {
    const int position = PositionOf(key);
    if (position < 0) return false;
    _slots.erase(_slots.begin() + position);
    return true;
}

void TileSortTraySlots::SetState(int key, TileSortTrayCellState state) {
    if (Slot* slot = FindMutable(key)) slot->State = state;
}

bool TileSortTraySlots::HasPendingMergeOtherThan(int a, int b, int c) const {
    return std::any_of(_slots.begin(), _slots.end(),
                       [&](const Slot& s) { return s.Key != a && s.Key != b && s.Key != c && IsMatched(s.State); });
}

int TileSortTraySlots::CountUniqueShapes() const {
    std::set<TileShape> shapes;
    for (const Slot& slot : _slots) shapes.insert(slot.Shape);
    return static_cast<int>(shapes.size());
}

std::vector<int> TileSortTraySlots::TilesToMoveToBoard(int maxCount) const {
    std::vector<int> keys;
    for (auto it = _slots.rbegin(); it != _slots.rend() && static_cast<int>(keys.size()) < maxCount; ++it)
        if (it->State == TileSortTrayCellState::InTray) keys.push_back(it->Key);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

std::optional<int> TileSortTraySlots::LastOfShape(TileShape shape) const {
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it)
        if (it->Shape == shape && (it->State == TileSortTrayCellState::MovingToTray || it->State == TileSortTrayCellState::InTray))
            return it->Key;
    return std::nullopt;
}

int TileSortTraySlots::PositionOf(int key) const {
    for (int i = 0; i < Count(); ++i)
        if (_slots[static_cast<std::size_t>(i)].Key == key) return i;
    return -1;
}

const TileSortTraySlots::Slot* TileSortTraySlots::Find(int key) const {
    const int position = PositionOf(key);
    return position < 0 ? nullptr : &_slots[static_cast<std::size_t>(position)];
}

TileSortTraySlots::Slot* TileSortTraySlots::FindMutable(int key) {
    const int position = PositionOf(key);
    return position < 0 ? nullptr : &_slots[static_cast<std::size_t>(position)];
}

}  // namespace parlor::tilesort
