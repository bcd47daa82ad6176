#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Game/Core/ManagerBase.h"
#include "engine/async/Task.h"

namespace parlor::tablesort {

class ItemCellModel;
class TableSortGameViewManager;
class TableSortItemViewBase;
class TableSortLevel;
class TableSortPoolView;
class TableSortTrayCellView;
class TableSortTrayView;

// The panel and the pool for the managers: their set-up at each launch and the arrivals.
class GamePanelManager final : public ManagerBase {
public:
    static constexpr double PooledMoveStartSeconds = 0.083333336;

    void Init(ContextBase& context) override;
    // The panel sized for panelSize slots, its items ordered above the board's rows; the pool
    // placed by the panel's slots.
    void Prepare(int panelSize, TableSortLevel& model, bool fadeTray);
    // The muffin into the panel, then the last-cell hint as the model's count has it, then
    // onComplete.
    engine::Task<void> OnItemAddedToPanel(std::unique_ptr<ItemCellModel> cellModel, TableSortItemViewBase& cellView, bool isLastTile,
                                          std::function<void()> onComplete);
    // A pooled muffin back into the panel; its emptied pool slot goes.
    engine::Task<void> OnPooledItemAddedToPanel(TableSortTrayCellView& trayCellView, bool isLastTile, std::function<void()> onComplete);
    void EnableLastCellHint(bool on);
    // The resting muffins the extra pool may take, rightmost first; none of a three already counted.
    bool TryGetItemsToMoveToExtraPool(int maxCount, std::vector<TableSortTrayCellView*>& cells);
    bool RemoveFromTray(TableSortTrayCellView& cell);

    TableSortTrayView* TrayView() const;
    TableSortPoolView* PoolView() const;

private:
    TableSortGameViewManager* _viewManager = nullptr;
    TableSortLevel* _model = nullptr;
};

}  // namespace parlor::tablesort
