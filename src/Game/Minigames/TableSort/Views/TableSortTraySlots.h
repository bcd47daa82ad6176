#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Minigames/Common/TraySlotList.h"
#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"

namespace parlor::tablesort {

// Table sort's rules over the panel's slot list: where an arriving muffin goes, whether it
// completes a three, how the row shifts. Pure: the panel view animates what it answers.
class TableSortTraySlots : public TraySlotList<ItemDataDto> {
public:
    // From the right, the first slot of the same muffin at i: after it, unless it and the two on
    // its left are all that muffin (a three about to go), then at the end; at the end when none.
    int GetIndexForModel(const ItemDataDto& item) const;
    // A new slot, MovingToTray, at list position `at`; its id.
    int Insert(int at, const ItemDataDto& item);
    // The slots right of `at`, neither Merging nor Removed, drawn off their place: moved on one
    // slot; their ids.
    std::vector<int> ShiftAfter(int at);
    // Only a MovingToTray slot completes a three, with the InTray same-muffin slots beside it.
    std::optional<int> CanBeMatched(int at) const;
    // Up to maxCount InTray slots from the right, right-to-left, that may leave for the pool:
    // a kind gives at most `counted(kind)` slots, so the slots a three already counted (its last
    // muffin still on its way) stay for their merge.
    std::vector<int> Parkable(int maxCount, const std::function<int(const ItemDataDto&)>& counted) const;
    int DistinctItems() const;

private:
    int _nextId = 1;
};

}  // namespace parlor::tablesort
