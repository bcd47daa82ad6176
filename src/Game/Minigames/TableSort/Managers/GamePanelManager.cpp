/*
 * Brings items into the tray, from the board or from the pool, and keeps the last-cell hint in
 * step with the model. Prepare must come first, since the level it stores supplies the counts
 * behind the hint and behind the choice of items for the extra pool. Both arrival tasks run in the
 * same order: attach the view, refresh the hint, call onComplete. The tray is looked up on each
 * use because the view can change.
 */
#include "Game/Minigames/TableSort/Managers/GamePanelManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortPoolView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace parlor::tablesort {

void GamePanelManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _viewManager = &context.GetService<TableSortGameViewManager>();
}

TableSortTrayView* GamePanelManager::TrayView() const {
    TableSortView* view = _viewManager ? _viewManager->View() : nullptr;
    return view ? view->TrayView() : nullptr;
}

TableSortPoolView* GamePanelManager::PoolView() const {
    TableSortView* view = _viewManager ? _viewManager->View() : nullptr;
    return view ? view->PoolView() : nullptr;
}

// The level is stored even when there is no tray view, so later count queries still have their
// model.
void GamePanelManager::Prepare(int panelSize, TableSortLevel& model, bool fadeTray) {
    _model = &model;
    TableSortTrayView* tray = TrayView();
    if (tray) tray->Configure(panelSize, model.Height(), fadeTray);
}

engine::Task<void> GamePanelManager::OnItemAddedToPanel(std::unique_ptr<ItemCellModel> cellModel, TableSortItemViewBase& cellView,
                                                        bool isLastTile, std::function<void()> onComplete) {
    if (TableSortTrayView* tray = TrayView()) {
        co_await tray->AttachToCellContainer(std::move(cellModel), cellView, isLastTile);
        // Asked after the await, so the hint reflects the panel's count once the item has landed,
        // including any taps made while it was moving.
        if (_model) EnableLastCellHint(_model->IsPanelAlmostFull());
    }
    // Outside the tray check: the caller is told of completion even when there was no tray to
    // attach to.
    if (onComplete) onComplete();
}

engine::Task<void> GamePanelManager::OnPooledItemAddedToPanel(TableSortTrayCellView& trayCellView, bool isLastTile,
                                                              std::function<void()> onComplete) {
    // The slot can be destroyed during the waits below, so it is watched through a Ref. After the
    // first await the reference parameter is not touched again.
    engine::Ref<TableSortTrayCellView> slot(&trayCellView);
    if (TableSortItemViewBase* view = trayCellView.View()) view->ProceedInteraction(InteractionState::Start);
    co_await engine::Delay(PooledMoveStartSeconds);
    // Tray, slot, item view and model are all checked after the delay, as any of them may have
    // gone during it.
    TableSortTrayView* tray = TrayView();
    TableSortTrayCellView* cell = slot.Get();
    if (tray && cell && cell->View() && cell->Model()) {
        TableSortItemViewBase& view = *cell->View();
        // The tray gets its own copy of the model, because the slot that holds this one is
        // destroyed further down.
        auto model = std::make_unique<ItemCellModel>(*cell->Model());
        co_await tray->AttachToCellContainer(std::move(model), view, isLastTile);
        // The slot's whole object goes only once the item view has been attached to the tray, and
        // only if the slot still exists after that second wait.
        if (TableSortTrayCellView* emptied = slot.Get()) emptied->GetGameObject().GetEngine().Destroy(&emptied->GetGameObject());
        if (_model) EnableLastCellHint(_model->IsPanelAlmostFull());
    }
    if (onComplete) onComplete();
}

void GamePanelManager::EnableLastCellHint(bool on) {
    if (TableSortTrayView* tray = TrayView()) tray->EnableLastCellHint(on);
}

bool GamePanelManager::TryGetItemsToMoveToExtraPool(int maxCount, std::vector<TableSortTrayCellView*>& cells) {
    TableSortTrayView* tray = TrayView();
    // The list is emptied as well as false returned, so a caller reusing its vector cannot act on
    // cells from an earlier call.
    if (!tray) {
        cells.clear();
        return false;
    }
    // The model's counts bound each kind: a three it has already matched is not parked.
    const TableSortLevel* model = _model;
    // The level pointer is captured by value. Without a level each kind counts as 0.
    return tray->TryGetItemsToMoveToExtraPool(maxCount, cells, [model](const ItemDataDto& kind) { return model ? model->PanelCount(kind) : 0; });
}

bool GamePanelManager::RemoveFromTray(TableSortTrayCellView& cell) {
    TableSortTrayView* tray = TrayView();
    return tray && tray->RemoveFromTray(cell);
}

}  // namespace parlor::tablesort
