#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Game/Minigames/TableSort/Views/ElementPath.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {
class IHapticsService;
}

namespace parlor::tablesort {

class ItemCellModel;
class MuffinItemView;
class TableSortConfig;
class TableSortItemViewBase;
class TableSortLevel;

// The views of the board's elements: muffins, boxes and dispensers, spawned row by row, their
// taps relayed, and a tapped muffin walked out of the board along its route, one step a node,
// never into a cell another leaving muffin holds.
class TableSortElementsView : public engine::Component {
public:
    static constexpr double RowDelaySeconds = 0.05;
    static constexpr double MoveStartSeconds = 5 / 60.0;

    using CellPosition = std::function<engine::Vector3(Vector2Int)>;
    using PassingBy = std::function<bool(Vector2Int)>;

    TableSortElementsView() { _receivesUpdates = false; }

    void SetServices(IHapticsService* haptics);
    // Spawns the views of every game item, a row every RowDelaySeconds (rows without one add no
    // wait). An element the config has no view for is reported and left without one; the cells
    // after it still get theirs.
    engine::Task<void> Init(const TableSortLevel& level, CellPosition getCellPosition, PassingBy animateOnPassingBy);
    TableSortItemViewBase* GetCellView(Vector2Int position) const;
    // Forgets the view of the cell (the caller keeps the object); false when there was none.
    bool RemoveCellView(Vector2Int position);
    // A muffin view for the model at the cell, active when the model is clickable, stored under
    // the cell in place of any earlier one; none when the config has no view for its kind.
    MuffinItemView* SpawnViewToCell(Vector2Int position, const ItemCellModel& itemModel);
    // Walks the view along the route (board positions from its cell to the exit, one step apart).
    engine::Task<void> MoveOutOfTheField(TableSortItemViewBase& view, std::vector<Vector2Int> rawPath);
    // One row above the top row, centred on the elements' columns.
    engine::Vector3 GetGameFieldBound() const;
    void DeInit();

    const std::map<Vector2Int, engine::Ref<TableSortItemViewBase>>& Cells() const { return _cells; }
    const CellLocks& LockedCells() const { return _lockedCells; }
    engine::Signal<Vector2Int, TableSortItemViewBase*>& OnClicked() { return _onClicked; }

    std::shared_ptr<const TableSortConfig> _cfg;

private:
    void Register(Vector2Int position, TableSortItemViewBase& view, bool tappable);
    bool SpawnElement(const TableSortLevel& level, Vector2Int position);
    engine::Vector3 CellPositionOf(Vector2Int position) const;

    PassingBy _animateOnPassingBy;
    std::map<Vector2Int, engine::Ref<TableSortItemViewBase>> _cells;
    std::map<Vector2Int, engine::Connection> _taps;
    CellPosition _getCellPosition;
    IHapticsService* _hapticsService = nullptr;
    CellLocks _lockedCells;
    engine::Signal<Vector2Int, TableSortItemViewBase*> _onClicked;
};

}  // namespace parlor::tablesort
