#pragma once

#include <vector>

#include "Game/Minigames/ClosetSort/MoveData.h"
#include "Game/Minigames/ClosetSort/ShelfElement.h"
#include "Game/Minigames/ClosetSort/ShelfType.h"
#include "Utilities/Vector2Int.h"

namespace parlor::closetsort {

// One shelf in play: its index, grid position, kind (fixed for the level) and live cells. A
// plain value, so a board of them copies as a whole.
class ShelfModel {
public:
    // Shortest shelf a run of three fits on.
    static constexpr int RunLength = 3;

    ShelfModel(int index, Vector2Int position, ShelfType type, std::vector<ShelfElement> items)
        : _index(index), _position(position), _type(type), _items(std::move(items)) {}

    int Index() const { return _index; }
    Vector2Int Position() const { return _position; }
    ShelfType Type() const { return _type; }
    const std::vector<ShelfElement>& Items() const { return _items; }
    int Width() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const;
    bool IsInteractable() const { return _type == ShelfType::Normal; }
    bool IsValidIndex(int index) const { return index >= 0 && index < Width(); }
    // A Normal shelf wide enough for a run of three.
    bool CanMatch() const { return IsInteractable() && Width() >= RunLength; }

    // False for an invalid index, an Empty cell, and, unless forced, a shelf that is not Normal
    // or a HiddenItem cell; otherwise the cell's content.
    bool TrySelectItem(int index, ShelfElement& item, bool force) const;
    // False for an invalid index and, unless forced, a shelf that is not Normal or a HiddenItem
    // cell; otherwise writes `item` and returns the old content.
    bool TryReplaceItem(const ShelfElement& item, int index, ShelfElement& replacedItem, bool force);
    // Clears each run of three equal visible items, left to right, adding each to the step's
    // matches. A box never takes part: what the player has not seen is never cleared.
    bool TryMatch(MoveData& moveData);

    friend bool operator==(const ShelfModel&, const ShelfModel&) = default;

private:
    int _index = 0;
    Vector2Int _position;
    ShelfType _type = ShelfType::Normal;
    std::vector<ShelfElement> _items;
};

}  // namespace parlor::closetsort
