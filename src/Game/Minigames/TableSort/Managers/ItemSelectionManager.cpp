/*
 * Turns a tap into a change of the level model, then launches the matching view work without
 * waiting for it. Taps are heard only between StartGame and the next Dispose, and board and pool
 * share one handler that splits them by whether the view is pooled. On both paths the panel must
 * accept the item before it leaves its place, so a refused tap changes neither board nor pool.
 * Board taps also need a way out from the path finder.
 */
#include "Game/Minigames/TableSort/Managers/ItemSelectionManager.h"

#include <memory>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Core/Analytics/BoardTouchRecord.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "Game/Minigames/TableSort/Models/EmptyCellModel.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortPoolView.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "engine/core/GameObject.h"

namespace parlor::tablesort {

void ItemSelectionManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _gameManager = &context.GetService<TableSortGameManager>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
    _viewManager = &context.GetService<TableSortGameViewManager>();
    _pathFinder = &context.GetService<PathFinderManager>();
    _tutorialManager = context.TryGetService<TutorialViewManagerBase>();
    // Last, because it reads the view manager resolved above.
    OnViewChanged();
}

void ItemSelectionManager::OnViewChanged() {
    TableSortView* view = _viewManager ? _viewManager->View() : nullptr;
    _elementsView = view ? view->ElementsView() : nullptr;
}

void ItemSelectionManager::Dispose() {
    _taps.Disconnect();
    _poolTaps.Disconnect();
}

// Disconnects the taps, so none reach the new level until StartGame connects them again.
void ItemSelectionManager::Prepare(TableSortLevel& level) {
    Dispose();
    _level = &level;
}

void ItemSelectionManager::StartGame() {
    // Dropping the old connections first keeps a repeated start from handling one tap twice.
    Dispose();
    // The tutorial's step is set before the taps are connected, so the first tap is already judged
    // against it.
    if (_tutorialManager) _tutorialManager->DoTutorialStep();
    if (TableSortElementsView* elements = _elementsView.Get())
        _taps = elements->OnClicked().Connect([this](Vector2Int position, TableSortItemViewBase* view) { HandleCellClicked(position, view); });
    TableSortView* view = _viewManager ? _viewManager->View() : nullptr;
    if (TableSortPoolView* pool = view ? view->PoolView() : nullptr)
        _poolTaps = pool->OnClicked().Connect([this](Vector2Int position, TableSortItemViewBase* tapped) { HandleCellClicked(position, tapped); });
}

void ItemSelectionManager::HandleCellClicked(Vector2Int position, TableSortItemViewBase* itemView) {
    // The model decides this at the tap, so a tap arriving while the last move is still animating
    // is ignored too.
    if (!_level || _level->IsLevelSolved() || _level->IsLevelFailed()) return;
    if (_tutorialManager && !_tutorialManager->IsClickAllowed({position.x, position.y, 0})) return;
    if (itemView && itemView->IsPooled()) {
        // For a pooled item, x is its index in the pool rather than a board column.
        ProceedWithPooledItem(position.x);
        return;
    }
    ProceedWithBoardItem(position);
}

void ItemSelectionManager::ProceedWithBoardItem(Vector2Int position) {
    CellModel* cell = nullptr;
    if (!_level || !_level->TryGetCell(position, cell)) return;
    // Reported before the move is judged, so refused taps are counted as clicks too.
    if (_analyticsService) {
        const bool isItem = cell->Type() == BoardElementType::Item || cell->Type() == BoardElementType::HiddenItem;
        _analyticsService->LevelTableSortItemClick(position, isItem, cell->IsClickable());
    }
    // The way out is taken now, before the dispensers beside the cell refill: a muffin whose way
    // has closed since it was marked is refused like a covered one.
    std::vector<Vector2Int> route;
    // Hidden, covered and non-item cells skip the search and keep an empty route, so the single
    // check below refuses them together with blocked items.
    if (cell->Type() == BoardElementType::Item && cell->IsClickable() && _pathFinder) route = _pathFinder->GetPath(position);
    if (route.empty()) {
        TrackTouch(position, GameElementTouched::Outcome::Rejected);
        _gameManager->OnItemClickedWrong(position);
        return;
    }
    // The cast holds because a route is filled only for cells of type Item.
    auto& muffin = static_cast<ItemCellModel&>(*cell);
    // Comes before any change to the cell: if the panel refuses, the item stays on the board as it
    // was.
    if (!_level->TryAddPanelItem(muffin.ItemData())) {
        TrackTouch(position, GameElementTouched::Outcome::Rejected);
        return;
    }
    muffin.OnAddedToPanel();
    // Copied after OnAddedToPanel so that the copy carries that change, and before TrySetCell,
    // which replaces the cell that muffin refers to. The reference must not be used after that.
    auto leaving = std::make_unique<ItemCellModel>(muffin);
    _level->TrySetCell(position, std::make_unique<EmptyCellModel>());
    // The end of the route is read here because the route is moved away in the call to the game
    // manager below.
    if (_analyticsService) _analyticsService->LevelMoveDone(position, route.back());
    TrackTouch(position, GameElementTouched::Outcome::Completed);
    // Not awaited: the model is already up to date, so the next tap can be handled while this item
    // is still walking.
    _gameManager->OnItemAddedToPanel(std::move(leaving), position, std::move(route)).Forget();
    if (_tutorialManager) _tutorialManager->FinishStep();
}

// An index with no pooled item is ignored without being tracked. Otherwise the order is as for the
// board: panel first, then removal from the pool.
void ItemSelectionManager::ProceedWithPooledItem(int index) {
    std::unique_ptr<ItemCellModel> pooled;
    if (!_level || !_level->TryGetPooledItem(index, pooled)) return;
    if (!_level->TryAddPanelItem(pooled->ItemData())) {
        TrackTouch({index, 0}, GameElementTouched::Outcome::Rejected);
        return;
    }
    pooled->OnAddedToPanel();
    _level->RemovePooledItem(index);
    TrackTouch({index, 0}, GameElementTouched::Outcome::Completed);
    _gameManager->OnPooledItemAddedToPanel(index).Forget();
    if (_tutorialManager) _tutorialManager->FinishStep();
}

void ItemSelectionManager::TrackTouch(Vector2Int position, GameElementTouched::Outcome outcome) {
    // Counted even without analytics, for completed and rejected touches alike. Neither Prepare
    // nor StartGame resets it, so numbering runs on across levels.
    ++_touchNumber;
    if (!_analyticsService) return;
    const auto* level = _gameManager->LevelData();
    _analyticsService->TrackEvent(BoardTouchRecord::Build(Context->GetGameObject().GetEngine(), _touchNumber, outcome,
                                                          level ? level->LevelGuid().ToString('D') : std::string(),
                                                          MiniGameType::TableSort, position));
}

}  // namespace parlor::tablesort
