#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "engine/async/Task.h"

namespace parlor::tablesort {

class GamePanelManager;
class TableSortGameViewManager;
class TableSortLevel;
class TableSortTrayCellView;

// The extra-space booster: up to three muffins resting in the panel are parked in the pool, from
// where a tap sends each back. The model changes at once, so a full panel is no longer failed.
class TableSortExtraSpaceManager final : public ManagerBase, public IBoosterEffect, public IViewDependant {
public:
    static constexpr int MaxItemsToMoveToExtraSpace = 3;

    TableSortExtraSpaceManager();
    const BoosterConfigReference& BoosterConfig() const override { return _boosterConfig; }
    void Init(ContextBase& context) override;
    void Prepare(TableSortLevel& level);
    // A level is prepared and a muffin rests in the panel.
    bool CanApply() override;
    engine::Task<void> ApplyAsync() override;
    TableSortTrayCellView* GetCellView(int index) const;
    void RemoveItem(TableSortTrayCellView& slot);
    void BeforeViewChanged() override { ManagerBase::DeInit(); }
    void OnViewChanged() override {}

private:
    BoosterConfigReference _boosterConfig;
    TableSortGameViewManager* _viewManager = nullptr;
    GamePanelManager* _trayManager = nullptr;
    TableSortLevel* _levelModel = nullptr;
};

}  // namespace parlor::tablesort
