#pragma once

#include <optional>
#include <vector>

#include "Game/Minigames/TileSort/TileShape.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellState.h"

namespace parlor::tilesort {

// The tray's slot rules, apart from any drawing: where a tile goes in, each slot's state, and
// how the row closes up. Slots are known by a key the tray view gives them; `Index` is the slot
// a cell stands in or slides to, which lags its place in the list until it is slid.
class TileSortTraySlots {
public:
    struct Slot {
        int Key = 0;
        TileShape Shape = TileShape::Random;
        TileSortTrayCellState State = TileSortTrayCellState::MovingToTray;
        int Index = 0;
    };
    // A slide of a cell to slot `To` over `Count` slots.
    struct Slide {
        int Key = 0;
        int To = 0;
        int Count = 0;
    };

    // From the right: right after the last cell of the shape, or at the end when there is none
    // or that cell is already matched or merging.
    int GetIndexForShape(TileShape shape) const;
    // Inserts a MovingToTray cell where GetIndexForShape says; gives its place.
    int Insert(int key, TileShape shape);
    // The left and middle cells before `position` and the cell there become ReadyToMerge.
    void MarkMatch(int position);
    // The shift of a cell pushed right by an insertion: one slot, once its place has moved.
    std::optional<Slide> ShiftRight(int key);
    // Every cell whose place differs from its slot, merging ones excepted, slides to its place.
    std::vector<Slide> Compact();
    bool Remove(int key);
    void SetState(int key, TileSortTrayCellState state);

    // Whether a cell other than these three is matched or merging.
    bool HasPendingMergeOtherThan(int a, int b, int c) const;
    int CountUniqueShapes() const;
    // Up to `maxCount` resting cells from the right, given left to right.
    std::vector<int> TilesToMoveToBoard(int maxCount) const;
    // The rightmost flying or resting cell of the shape.
    std::optional<int> LastOfShape(TileShape shape) const;

    int PositionOf(int key) const;
    const Slot* Find(int key) const;
    const std::vector<Slot>& Slots() const { return _slots; }
    int Count() const { return static_cast<int>(_slots.size()); }
    void Clear() { _slots.clear(); }

private:
    Slot* FindMutable(int key);
    std::vector<Slot> _slots;
};

}  // namespace parlor::tilesort
