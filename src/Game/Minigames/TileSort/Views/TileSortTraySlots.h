#pragma once

#include <optional>
#include <vector>

#include "Game/Minigames/Common/TraySlotList.h"
#include "Game/Minigames/TileSort/TileShape.h"

namespace parlor::tilesort {

// Tile sort's slot rules over the tray's slot list, apart from any drawing: where a tile goes in
// and which cells make a three. Slots are known by a key the tray view gives them; each holds
// its tile's shape.
class TileSortTraySlots : public TraySlotList<TileShape> {
public:
    // From the right: right after the last cell of the shape, or at the end when there is none
    // or that cell is already matched or merging.
    int GetIndexForShape(TileShape shape) const;
    // Inserts a MovingToTray cell where GetIndexForShape says; gives its place.
    int Insert(int key, TileShape shape);
    // The left and middle cells before `position` and the cell there become ReadyToMerge.
    void MarkMatch(int position);
    // The shift of a cell pushed right by an insertion: one slot, once its place has moved.
    std::optional<Slide> ShiftRight(int key);
    void SetState(int key, TrayCellState state);

    // Whether a cell other than these three is matched or merging.
    bool HasPendingMergeOtherThan(int a, int b, int c) const;
    int CountUniqueShapes() const;
    // Up to `maxCount` resting cells from the right, given left to right.
    std::vector<int> TilesToMoveToBoard(int maxCount) const;
    // The rightmost flying or resting cell of the shape.
    std::optional<int> LastOfShape(TileShape shape) const;
};

}  // namespace parlor::tilesort
