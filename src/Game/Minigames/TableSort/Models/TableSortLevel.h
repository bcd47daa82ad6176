#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Game/Core/ILevelModel.h"
#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"
#include "Game/Minigames/TableSort/Levels/LevelCellDataDto.h"
#include "Game/Minigames/TableSort/Models/CellModel.h"
#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Models/ItemSpawnerCellModel.h"
#include "Game/Minigames/TableSort/Models/SpawnedItemData.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// The table-sort board of one launch: the existing cells by position (row H - 1 is the exit
// row), the muffins counted into the panel by kind, and the extra pool. It holds no views;
// the managers change it and then drive the views. A copy is a whole, independent board.
class TableSortLevel final : public ILevelModel {
public:
    static constexpr int PanelSize = 7;
    static constexpr int MatchCount = 3;

    using CellMap = std::map<Vector2Int, std::unique_ptr<CellModel>>;

    // One model per cell record, a later record at a position replacing the earlier one.
    // Throws std::invalid_argument for a cell without the record its type needs.
    TableSortLevel(int width, int height, int frameId, const std::vector<LevelCellDataDto>& cells);
    TableSortLevel(const TableSortLevel& other);
    TableSortLevel& operator=(const TableSortLevel& other);
    TableSortLevel(TableSortLevel&&) noexcept = default;
    TableSortLevel& operator=(TableSortLevel&&) noexcept = default;
    ~TableSortLevel() override = default;

    // The model of one record: Item, Ground, Spawner, HiddenItem; Empty for Empty and any other
    // number. Throws std::invalid_argument when "item_data" or "spawner_data" is missing.
    static std::unique_ptr<CellModel> CreateCellData(const LevelCellDataDto& cell);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int FrameId() const { return _frameId; }
    const CellMap& Items() const { return _items; }
    // The cells' positions in the order the level file gives them (Items is in board order).
    const std::vector<Vector2Int>& PositionsInFileOrder() const { return _fileOrder; }
    // (smallest, largest) row holding a game item; (largest int, smallest int) when none does.
    std::pair<int, int> MinMaxElementPositionOy() const { return _minMaxElementPositionOy; }

    // No muffin is left on the board and the extra pool is empty; boxes and queued muffins do
    // not count, nor what is left unmatched in the panel.
    bool IsLevelSolved() const override;
    // The panel is full, or the board is walled in.
    bool IsLevelFailed() const override { return _itemsInPanelCount == PanelSize || IsWalledIn(); }
    // Muffins are left but none can be tapped, on the board or in the extra pool: no tap can
    // clear a cell, so no box opens and no dispenser refills. Only once the path finder has
    // marked the tappable muffins (before, nothing is tappable yet).
    bool IsWalledIn() const;
    // The path finder has marked which muffins can be tapped.
    void MarkReachability() { _reachabilityMarked = true; }
    bool CanPlay() const override { return !IsLevelSolved() && !IsLevelFailed(); }
    bool IsPanelAlmostFull() const { return _itemsInPanelCount + 1 == PanelSize; }
    // Distinct kinds in the panel.
    int ItemsInPanelCount() const { return static_cast<int>(_panelItems.size()); }
    // Muffins in the panel.
    int PanelTotal() const { return _itemsInPanelCount; }
    // Muffins of `kind` in the panel.
    int PanelCount(const ItemDataDto& kind) const;

    // Counts a muffin into the panel; three of a kind leave its counts at once. False, with no
    // change, when the panel is full.
    bool TryAddPanelItem(const ItemDataDto& kind);
    // One muffin of `kind` from the panel to the end of the extra pool; false, with no change,
    // when the panel counts none.
    bool RemoveFromTrayToExtraPool(const ItemDataDto& kind);
    const std::vector<ItemDataDto>& ExtraPool() const { return _itemsInExtraPool; }
    // A new clickable muffin for pool slot `index`; false when the index is outside the pool.
    bool TryGetPooledItem(int index, std::unique_ptr<ItemCellModel>& cell) const;
    // Removes pool slot `index`, later slots moving down; false when it is outside the pool.
    bool RemovePooledItem(int index);

    // The model at `position`; false (and null) when no cell exists there.
    bool TryGetCell(Vector2Int position, CellModel*& cell);
    bool TryGetCell(Vector2Int position, const CellModel*& cell) const;
    // Replaces the model at an existing position; false, with no change, otherwise.
    bool TrySetCell(Vector2Int position, std::unique_ptr<CellModel> cell);
    // Lets `spawner` place its next muffin, clickable at once, into its target cell. False,
    // `spawned` cleared, when it has none left or the target does not exist or is not Empty.
    // `position` is not used.
    bool TrySpawnElement(Vector2Int position, ItemSpawnerCellModel& spawner, SpawnedItemData& spawned);

private:
    int _width = 0;
    int _height = 0;
    int _frameId = 0;
    CellMap _items;
    // Cells of type Item, so the win test does not walk the board.
    int _itemCells = 0;
    std::unordered_map<ItemDataDto, int> _panelItems;
    int _itemsInPanelCount = 0;
    std::vector<ItemDataDto> _itemsInExtraPool;
    std::pair<int, int> _minMaxElementPositionOy;
    // Every cell's position once, as the level file lists them.
    std::vector<Vector2Int> _fileOrder;
    bool _reachabilityMarked = false;
};

}  // namespace parlor::tablesort
