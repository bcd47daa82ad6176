/*
 * Builds the board from level records and keeps its counters in step as cells, panel and extra
 * pool change. Records become models through CreateCellData; later, TrySetCell and TrySpawnElement
 * replace models and adjust the muffin count that the win test reads. Panel and pool calls do not
 * touch the board: a caller that moves a muffin from a cell to the panel must also replace the
 * cell, and one that takes a pooled muffin must also remove its slot.
 */
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "Game/Minigames/TableSort/Models/EmptyCellModel.h"
#include "Game/Minigames/TableSort/Models/GroundCellModel.h"
#include "Game/Minigames/TableSort/Models/HiddenItemCellModel.h"

namespace parlor::tablesort {

namespace {

// Compares the exact type, so a mystery box is not counted although its class derives from
// ItemCellModel.
int CountItemCells(const TableSortLevel::CellMap& cells) {
    return static_cast<int>(
        std::ranges::count_if(cells, [](const auto& entry) { return entry.second->Type() == BoardElementType::Item; }));
}

}  // namespace

// The row range starts inverted so that the first game item sets both ends: items in rows 2 and 5
// give (2, 5).
TableSortLevel::TableSortLevel(int width, int height, int frameId, const std::vector<LevelCellDataDto>& cells)
    : _width(width),
      _height(height),
      _frameId(frameId),
      _minMaxElementPositionOy(std::numeric_limits<int>::max(), std::numeric_limits<int>::min()) {
    for (const LevelCellDataDto& record : cells) {
        std::unique_ptr<CellModel> cell = CreateCellData(record);
        if (cell->IsGameItem()) {
            _minMaxElementPositionOy.first = std::min(_minMaxElementPositionOy.first, record.Y);
            _minMaxElementPositionOy.second = std::max(_minMaxElementPositionOy.second, record.Y);
        }
        // Tested before the assignment below, whose operator[] inserts the key. A repeated
        // position keeps its first place in the order while the later model wins.
        if (!_items.contains(record.Position())) _fileOrder.push_back(record.Position());
        _items[record.Position()] = std::move(cell);
    }
    // Counted from the finished map, so a muffin replaced by a later record is not included.
    _itemCells = CountItemCells(_items);
}

TableSortLevel::TableSortLevel(const TableSortLevel& other)
    : _width(other._width),
      _height(other._height),
      _frameId(other._frameId),
      _itemCells(other._itemCells),
      _panelItems(other._panelItems),
      _itemsInPanelCount(other._itemsInPanelCount),
      _itemsInExtraPool(other._itemsInExtraPool),
      _minMaxElementPositionOy(other._minMaxElementPositionOy),
      _fileOrder(other._fileOrder),
      _reachabilityMarked(other._reachabilityMarked) {
    // The source map is walked in key order, so each clone belongs at the end and the hint spares
    // a search.
    for (const auto& [position, cell] : other._items) _items.emplace_hint(_items.end(), position, cell->Clone());
}

TableSortLevel& TableSortLevel::operator=(const TableSortLevel& other) {
    if (this == &other) return *this;
    // The full copy is made first: if a clone throws, this board is still unchanged, and the move
    // that follows cannot throw.
    TableSortLevel copy(other);
    *this = std::move(copy);
    return *this;
}

std::unique_ptr<CellModel> TableSortLevel::CreateCellData(const LevelCellDataDto& cell) {
    const auto missing = [&](const char* record) {
        return std::invalid_argument("The cell at (" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + ") of type " +
                                     std::string(BoardElementTypeName(cell.Type)) + " has no \"" + record + "\".");
    };
    switch (cell.Type) {
        case BoardElementType::Item:
            if (!cell.ItemData) throw missing("item_data");
            return std::make_unique<ItemCellModel>(*cell.ItemData);
        case BoardElementType::Ground: return std::make_unique<GroundCellModel>();
        case BoardElementType::Spawner:
            if (!cell.SpawnerData) throw missing("spawner_data");
            try {
                return std::make_unique<ItemSpawnerCellModel>(*cell.SpawnerData);
            } catch (const std::invalid_argument& e) {
                // The dispenser does not know its own cell, so the position is added to its
                // message here.
                throw std::invalid_argument("The cell at (" + std::to_string(cell.X) + ", " + std::to_string(cell.Y) + "): " + e.what());
            }
        case BoardElementType::HiddenItem:
            if (!cell.ItemData) throw missing("item_data");
            return std::make_unique<HiddenItemCellModel>(*cell.ItemData);
        case BoardElementType::Empty: break;
    }
    return std::make_unique<EmptyCellModel>();
}

bool TableSortLevel::IsLevelSolved() const { return _itemCells == 0 && _itemsInExtraPool.empty(); }

bool TableSortLevel::IsWalledIn() const {
    // A pooled muffin can still be tapped, so a non-empty pool rules out being walled in.
    if (!_reachabilityMarked || IsLevelSolved() || !_itemsInExtraPool.empty()) return false;
    return std::ranges::none_of(_items, [](const auto& entry) {
        return entry.second->Type() == BoardElementType::Item && entry.second->IsClickable();
    });
}

int TableSortLevel::PanelCount(const ItemDataDto& kind) const {
    const auto it = _panelItems.find(kind);
    return it == _panelItems.end() ? 0 : it->second;
}

bool TableSortLevel::TryAddPanelItem(const ItemDataDto& kind) {
    if (_itemsInPanelCount == PanelSize) return false;
    const auto it = _panelItems.find(kind);
    if (it == _panelItems.end()) {
        _panelItems.emplace(kind, 1);
        ++_itemsInPanelCount;
        return true;
    }
    // The third of a kind may take the last slot: with 6 in the panel, 2 of them of this kind, the
    // total goes to 7 and then drops to 4, so the panel does not end up full.
    ++it->second;
    ++_itemsInPanelCount;
    if (it->second == MatchCount) {
        // The matched three leave the counts at once, before any animation.
        _panelItems.erase(it);
        _itemsInPanelCount -= MatchCount;
    }
    return true;
}

bool TableSortLevel::RemoveFromTrayToExtraPool(const ItemDataDto& kind) {
    const auto it = _panelItems.find(kind);
    if (it == _panelItems.end()) return false;
    --_itemsInPanelCount;
    // A kind at zero is erased, because ItemsInPanelCount takes the map's size as the number of
    // distinct kinds.
    if (--it->second == 0) _panelItems.erase(it);
    _itemsInExtraPool.push_back(kind);
    return true;
}

bool TableSortLevel::TryGetPooledItem(int index, std::unique_ptr<ItemCellModel>& cell) const {
    if (index < 0 || index >= static_cast<int>(_itemsInExtraPool.size())) return false;
    // This makes a separate model and leaves the slot in the pool; RemovePooledItem is what takes
    // it out.
    cell = std::make_unique<ItemCellModel>(_itemsInExtraPool[static_cast<std::size_t>(index)]);
    cell->MakeClickable();
    return true;
}

bool TableSortLevel::RemovePooledItem(int index) {
    if (index < 0 || index >= static_cast<int>(_itemsInExtraPool.size())) return false;
    _itemsInExtraPool.erase(_itemsInExtraPool.begin() + index);
    return true;
}

bool TableSortLevel::TryGetCell(Vector2Int position, CellModel*& cell) {
    const auto it = _items.find(position);
    cell = it == _items.end() ? nullptr : it->second.get();
    return cell != nullptr;
}

bool TableSortLevel::TryGetCell(Vector2Int position, const CellModel*& cell) const {
    const auto it = _items.find(position);
    cell = it == _items.end() ? nullptr : it->second.get();
    return cell != nullptr;
}

bool TableSortLevel::TrySetCell(Vector2Int position, std::unique_ptr<CellModel> cell) {
    const auto it = _items.find(position);
    if (it == _items.end() || !cell) return false;
    // Must run before the move below destroys the old model. A box replaced by a muffin gives +1,
    // a muffin replaced by an empty cell -1, a muffin replaced by a muffin 0.
    _itemCells += (cell->Type() == BoardElementType::Item ? 1 : 0) - (it->second->Type() == BoardElementType::Item ? 1 : 0);
    it->second = std::move(cell);
    return true;
}

bool TableSortLevel::TrySpawnElement(Vector2Int /*position*/, ItemSpawnerCellModel& spawner, SpawnedItemData& spawned) {
    spawned = {};
    const auto target = _items.find(spawner.CellToSpawnPosition());
    if (!spawner.HasItems() || target == _items.end() || target->second->Type() != BoardElementType::Empty) return false;
    ItemDataDto kind;
    // The result can be ignored: HasItems was checked above, so a muffin is there.
    spawner.TryGetNextItemId(kind);
    auto muffin = std::make_unique<ItemCellModel>(kind);
    muffin->MakeClickable();
    // The raw pointer is taken before ownership moves into the map. The muffin itself stays at the
    // same address, so the pointer holds until this cell's model is replaced.
    spawned = {target->first, muffin.get()};
    target->second = std::move(muffin);
    // The cell was filled without TrySetCell, so the count is raised here; otherwise the level
    // could pass as solved with this muffin still on the board.
    ++_itemCells;
    return true;
}

}  // namespace parlor::tablesort
