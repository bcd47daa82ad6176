/*
 * Moves resting muffins from the panel to the pool, in the level model and in the views together.
 * Init finds the panel manager, and Prepare binds the level and tells the pool where its cells
 * stand; until both have run, CanApply answers false and ApplyAsync ends without a change. The
 * pool view is optional throughout: without one the model still parks its muffins, and GetCellView
 * gives null.
 */
#include "Game/Minigames/TableSort/Managers/TableSortExtraSpaceManager.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TableSort/Managers/GamePanelManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Views/TableSortPoolView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"

namespace parlor::tablesort {

TableSortExtraSpaceManager::TableSortExtraSpaceManager() : _boosterConfig(BoosterConfigConstants::Booster_ExtraSpace) {}

void TableSortExtraSpaceManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _viewManager = &context.GetService<TableSortGameViewManager>();
    _trayManager = &context.GetService<GamePanelManager>();
}

void TableSortExtraSpaceManager::Prepare(TableSortLevel& level) {
    _levelModel = &level;
    TableSortTrayView* tray = _trayManager ? _trayManager->TrayView() : nullptr;
    // The callback keeps the bare tray pointer, so the tray view has to live as long as the pool
    // may ask for positions. Without a tray, cells are laid out one unit apart along x.
    if (TableSortPoolView* pool = _trayManager ? _trayManager->PoolView() : nullptr)
        pool->Configure([tray](int index) { return tray ? tray->GetPosForIndex(index) : engine::Vector3{static_cast<float>(index), 0, 0}; });
}

bool TableSortExtraSpaceManager::CanApply() {
    // Offered only when applying it parks something: a panel whose resting muffins all wait for
    // their three's merge would spend the booster for nothing.
    std::vector<TableSortTrayCellView*> chosen;
    // The same query and limit as in ApplyAsync, so the offer and the effect agree on what can be
    // parked; the list itself is thrown away.
    return _levelModel && _trayManager && _trayManager->TryGetItemsToMoveToExtraPool(MaxItemsToMoveToExtraSpace, chosen);
}

engine::Task<void> TableSortExtraSpaceManager::ApplyAsync() {
    std::vector<TableSortTrayCellView*> chosen;
    if (!_levelModel || !_trayManager || !_trayManager->TryGetItemsToMoveToExtraPool(MaxItemsToMoveToExtraSpace, chosen)) co_return;
    _trayManager->EnableLastCellHint(false);
    std::vector<TableSortTrayCellView*> parked;
    // Taken from last to first, and parked keeps that order: chosen slots A, B, C reach both the
    // model and the pool view as C, B, A.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        TableSortTrayCellView* slot = *it;
        if (!slot->Model()) continue;
        // The view parks exactly what the model parks, so the two pools stay index-aligned.
        if (!_levelModel->RemoveFromTrayToExtraPool(slot->Model()->ItemData())) continue;
        _trayManager->RemoveFromTray(*slot);
        parked.push_back(slot);
    }
    if (TableSortPoolView* pool = _trayManager->PoolView()) pool->AddItems(std::move(parked));
}

TableSortTrayCellView* TableSortExtraSpaceManager::GetCellView(int index) const {
    TableSortPoolView* pool = _trayManager ? _trayManager->PoolView() : nullptr;
    return pool ? pool->GetCellView(index) : nullptr;
}

void TableSortExtraSpaceManager::RemoveItem(TableSortTrayCellView& slot) {
    if (TableSortPoolView* pool = _trayManager ? _trayManager->PoolView() : nullptr) pool->RemoveItem(slot);
}

}  // namespace parlor::tablesort
