#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"

namespace parlor::tablesort {

enum class TableSortTrayCellState { MovingToTray = 0, InTray = 1, Removed = 2, ReadyToMerge = 3, Merging = 4 };

// The panel's occupied slots, left to right, and its rules: where an arriving muffin goes,
// whether it completes a three, how the row shifts and closes up. Pure: the panel view animates
// what it answers. A slot's Index is the slot it is drawn at, which trails its place in the list
// while it slides.
class TableSortTraySlots {
public:
    struct Slot {
        int Id = 0;
        ItemDataDto Item;
        TableSortTrayCellState State = TableSortTrayCellState::MovingToTray;
        int Index = 0;
    };
    // A slot to slide and by how many slots (Compact).
    struct Move {
        int Id = 0;
        int Index = 0;
        int Count = 0;
    };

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
    bool Remove(int id);
    // Up to maxCount InTray slots from the right, right-to-left, that may leave for the pool:
    // a kind gives at most `counted(kind)` slots, so the slots a three already counted (its last
    // muffin still on its way) stay for their merge.
    std::vector<int> Parkable(int maxCount, const std::function<int(const ItemDataDto&)>& counted) const;
    // Every slot not Merging drawn off its place goes to it.
    std::vector<Move> Compact();
    int DistinctItems() const;
    // -1 when there is none.
    int PositionOf(int id) const;
    Slot* Find(int id);
    const std::vector<Slot>& Slots() const { return _slots; }
    bool Empty() const { return _slots.empty(); }

private:
    std::vector<Slot> _slots;
    int _nextId = 1;
};

}  // namespace parlor::tablesort
