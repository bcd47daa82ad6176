/*
 * Decides where a tile enters the tray, which cells form a three and which tiles may be taken back
 * out. Order in _slots is the true order of the row, while a slot's Index is the place its cell
 * was last sent to, so the two differ until ShiftRight catches up. Matched cells stay in the list
 * while they merge, and their state keeps new tiles out of their group.
 */
#include "Game/Minigames/TileSort/Views/TileSortTraySlots.h"

#include <algorithm>
#include <set>

namespace parlor::tilesort {

namespace {

bool IsMatched(TrayCellState state) {
    return state == TrayCellState::ReadyToMerge || state == TrayCellState::Merging;
}

}  // namespace

int TileSortTraySlots::GetIndexForShape(TileShape shape) const {
    for (int i = Count() - 1; i >= 0; --i) {
        const Slot& slot = _slots[static_cast<std::size_t>(i)];
        if (slot.Item != shape) continue;
        // In a row A B A C a new A goes to 3, right after the last A. If that A is already
        // matched, the tile goes to 4, the end, and starts a new group.
        return IsMatched(slot.State) ? Count() : i + 1;
    }
    return Count();
}

int TileSortTraySlots::Insert(int key, TileShape shape) {
    const int index = GetIndexForShape(shape);
    _slots.insert(_slots.begin() + index, Slot{key, shape, TrayCellState::MovingToTray, index});
    return index;
}

void TileSortTraySlots::MarkMatch(int position) {
    for (int i = std::max(0, position - 2); i <= position && i < Count(); ++i)
        _slots[static_cast<std::size_t>(i)].State = TrayCellState::ReadyToMerge;
}

std::optional<TileSortTraySlots::Slide> TileSortTraySlots::ShiftRight(int key) {
    Slot* slot = Find(key);
    if (!slot || PositionOf(key) == slot->Index) return std::nullopt;
    // Moves one slot per call: a cell pushed from 2 to 4 by two insertions goes to 3 on the first
    // call and to 4 on the second.
    ++slot->Index;
    return Slide{key, slot->Index, 1};
}

void TileSortTraySlots::SetState(int key, TrayCellState state) {
    if (Slot* slot = Find(key)) slot->State = state;
}

bool TileSortTraySlots::HasPendingMergeOtherThan(int a, int b, int c) const {
    return std::any_of(_slots.begin(), _slots.end(),
                       [&](const Slot& s) { return s.Id != a && s.Id != b && s.Id != c && IsMatched(s.State); });
}

int TileSortTraySlots::CountUniqueShapes() const {
    std::set<TileShape> shapes;
    for (const Slot& slot : _slots) shapes.insert(slot.Item);
    return static_cast<int>(shapes.size());
}

std::vector<int> TileSortTraySlots::TilesToMoveToBoard(int maxCount) const {
    std::vector<int> keys;
    for (auto it = _slots.rbegin(); it != _slots.rend() && static_cast<int>(keys.size()) < maxCount; ++it)
        if (it->State == TrayCellState::InTray) keys.push_back(it->Id);
    std::reverse(keys.begin(), keys.end());
    return keys;
}

// Cells that are matched or merging are passed over, so a tile is never pulled out of a completed
// three.
std::optional<int> TileSortTraySlots::LastOfShape(TileShape shape) const {
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it)
        if (it->Item == shape && (it->State == TrayCellState::MovingToTray || it->State == TrayCellState::InTray))
            return it->Id;
    return std::nullopt;
}

}  // namespace parlor::tilesort
