/*
 * Keeps the order of the panel's slots and answers questions about it, without touching a view. A
 * slot's place in the list is where it belongs, while its Index is where it is drawn; the two
 * differ between an insertion and the shift that follows. States decide which slots may match,
 * shift or leave, so the caller must keep them up to date.
 */
#include "Game/Minigames/TableSort/Views/TableSortTraySlots.h"

#include <algorithm>

#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

namespace parlor::tablesort {

int TableSortTraySlots::GetIndexForModel(const ItemDataDto& item) const {
    const int count = static_cast<int>(_slots.size());
    for (int i = count - 1; i >= 0; --i) {
        if (!(_slots[static_cast<std::size_t>(i)].Item == item)) continue;
        // With A B C in the row, another A goes to 1, right behind its kind. With A A A B it goes
        // to 4, the end, since those three are complete without it.
        const bool three = i >= 2 && _slots[static_cast<std::size_t>(i - 1)].Item == item && _slots[static_cast<std::size_t>(i - 2)].Item == item;
        return three ? count : i + 1;
    }
    return count;
}

int TableSortTraySlots::Insert(int at, const ItemDataDto& item) {
    at = std::clamp(at, 0, static_cast<int>(_slots.size()));
    const int id = _nextId++;
    // The slots to the right keep their old Index here, so ShiftAfter has to follow with the same
    // position. Ids start at 1 and are not reused.
    _slots.insert(_slots.begin() + at, Slot{id, item, TrayCellState::MovingToTray, at});
    return id;
}

std::vector<int> TableSortTraySlots::ShiftAfter(int at) {
    std::vector<int> moved;
    for (int p = at + 1; p < static_cast<int>(_slots.size()); ++p) {
        Slot& slot = _slots[static_cast<std::size_t>(p)];
        // After an insertion at 1 in a row of two, the old second slot is at list position 2 with
        // Index 1, so it steps to 2 and is reported.
        if (slot.State == TrayCellState::Merging || slot.State == TrayCellState::Removed || slot.Index == p) continue;
        ++slot.Index;
        moved.push_back(slot.Id);
    }
    return moved;
}

std::optional<int> TableSortTraySlots::CanBeMatched(int at) const {
    if (at < 0 || at >= static_cast<int>(_slots.size())) return std::nullopt;
    const Slot& slot = _slots[static_cast<std::size_t>(at)];
    if (slot.State != TrayCellState::MovingToTray) return std::nullopt;
    const auto same = [&](int p) {
        return p >= 0 && p < static_cast<int>(_slots.size()) && _slots[static_cast<std::size_t>(p)].State == TrayCellState::InTray &&
               _slots[static_cast<std::size_t>(p)].Item == slot.Item;
    };
    // Neighbours on the left count first, and two of them settle it. Otherwise both sides add up:
    // one on each side gives 1 + 1 + 1 = 3, and the match starts at the left one.
    int left = 0;
    while (same(at - 1 - left)) ++left;
    if (left == 2) return at - 2;
    int right = 0;
    while (same(at + 1 + right)) ++right;
    if (left + 1 + right >= TableSortLevel::MatchCount) return at - left;
    return std::nullopt;
}

std::vector<int> TableSortTraySlots::Parkable(int maxCount, const std::function<int(const ItemDataDto&)>& counted) const {
    std::vector<int> ids;
    std::vector<std::pair<ItemDataDto, int>> taken;
    for (auto it = _slots.rbegin(); it != _slots.rend() && static_cast<int>(ids.size()) < maxCount; ++it) {
        if (it->State != TrayCellState::InTray) continue;
        auto kind = std::ranges::find_if(taken, [&](const auto& entry) { return entry.first == it->Item; });
        if (kind == taken.end()) kind = taken.insert(taken.end(), {it->Item, 0});
        // With three landed slots of a kind and a count of 2, the two rightmost leave and the
        // third stays. Without a `counted` function the allowance is 0, so nothing leaves.
        if (kind->second >= (counted ? counted(it->Item) : 0)) continue;
        ++kind->second;
        ids.push_back(it->Id);
    }
    return ids;
}

int TableSortTraySlots::DistinctItems() const {
    std::vector<ItemDataDto> seen;
    // Slots in every state count, including those already merging.
    for (const Slot& slot : _slots)
        if (std::ranges::find(seen, slot.Item) == seen.end()) seen.push_back(slot.Item);
    return static_cast<int>(seen.size());
}

}  // namespace parlor::tablesort
