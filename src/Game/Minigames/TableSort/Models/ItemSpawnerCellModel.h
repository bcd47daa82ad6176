#pragma once

#include <deque>
#include <vector>

#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"
#include "Game/Minigames/TableSort/Levels/SpawnerDataDto.h"
#include "Game/Minigames/TableSort/Models/CellModel.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// A dispenser: never passable; it places its queued muffins, first in first out, into its
// target cell whenever that cell is free.
class ItemSpawnerCellModel final : public CellModel {
public:
    // The record's queue in file order. Throws std::invalid_argument for a record without its
    // "items" or an element without its muffin: such a dispenser is never read as empty.
    explicit ItemSpawnerCellModel(const SpawnerDataDto& spawnerData);

    BoardElementType Type() const override { return BoardElementType::Spawner; }
    std::unique_ptr<CellModel> Clone() const override { return std::make_unique<ItemSpawnerCellModel>(*this); }

    Vector2Int CellToSpawnPosition() const { return _cellToSpawnPosition; }
    int ItemsCount() const { return static_cast<int>(_items.size()); }
    bool HasItems() const { return !_items.empty(); }
    // The queue in order, as a copy.
    std::vector<ItemDataDto> Items() const { return {_items.begin(), _items.end()}; }
    // Removes and gives the next muffin; false, `item` untouched, when the queue is empty.
    bool TryGetNextItemId(ItemDataDto& item);

private:
    Vector2Int _cellToSpawnPosition;
    std::deque<ItemDataDto> _items;
};

}  // namespace parlor::tablesort
