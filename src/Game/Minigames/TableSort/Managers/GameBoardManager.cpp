/*
 * Stands between the managers and the board's views, holding no view itself: each call looks up
 * the current view through the view manager, so a replaced view is picked up without re-wiring.
 * Init must run first to resolve the services, then Prepare stores the level and draws it. When a
 * view is missing, calls do nothing or answer null, false or a plain grid position.
 */
#include "Game/Minigames/TableSort/Managers/GameBoardManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/Common/IMatchAudio.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Views/TableSortBoardView.h"
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"
#include "Services/HapticsService/IHapticsService.h"

namespace parlor::tablesort {

void GameBoardManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _viewManager = &context.GetService<TableSortGameViewManager>();
    // Haptics is optional: the pointer may stay null and is handed to the views as it is, while
    // the other two services are fetched as required.
    _hapticsService = context.TryGetService<IHapticsService>();
    _matchAudio = &context.GetService<IMatchAudio>();
}

// Runs at shutdown and also before a view change, so it works on the view the view manager holds
// at that moment.
void GameBoardManager::DeInit() {
    if (TableSortElementsView* elements = ElementsView()) elements->DeInit();
}

TableSortElementsView* GameBoardManager::ElementsView() const {
    TableSortView* view = _viewManager ? _viewManager->View() : nullptr;
    return view ? view->ElementsView() : nullptr;
}

TableSortBoardView* GameBoardManager::BoardView() const {
    TableSortView* view = _viewManager ? _viewManager->View() : nullptr;
    return view ? view->BoardView() : nullptr;
}

// Only the address of the level is kept, so the level must outlive its use here. It is stored
// before the view check, and with no view the task simply finishes without drawing anything.
engine::Task<void> GameBoardManager::Prepare(TableSortLevel& levelModel) {
    _levelModel = &levelModel;
    TableSortView* view = _viewManager ? _viewManager->View() : nullptr;
    if (!view) co_return;
    // The views get their services before the elements' Init is awaited at the end, so the
    // services are in place by the time elements spawn.
    if (TableSortElementsView* elements = view->ElementsView()) elements->SetServices(_hapticsService);
    if (TableSortTrayView* tray = view->TrayView()) tray->SetServices(_hapticsService, _matchAudio);
    if (TableSortBoardView* board = view->BoardView()) board->Init(levelModel);
    // Named first: g++ 12 destroys a temporary argument of an awaited call too early.
    TableSortElementsView::CellPosition cellPosition = [this](Vector2Int p) { return GetCellPosition(p); };
    // Both callbacks capture this manager, so it must live for as long as the elements view may
    // call them.
    TableSortElementsView::PassingBy passingBy = [this](Vector2Int p) { return AnimateOnPassingBy(p); };
    if (TableSortElementsView* elements = view->ElementsView())
        co_await elements->Init(levelModel, std::move(cellPosition), std::move(passingBy));
}

engine::Vector3 GameBoardManager::GetCellPosition(Vector2Int position) const {
    if (TableSortBoardView* board = BoardView()) return board->GetCellPosition(position);
    // With no board view, cells fall on a one-unit grid whose rows run downwards: cell (2, 3)
    // gives (2, -3, 0).
    return {static_cast<float>(position.x), static_cast<float>(-position.y), 0};
}

// Answers from the model as it is when asked, not as it was at Prepare, so a cell emptied in the
// meantime gives false. The pointer is read only after the lookup succeeds, and before the first
// Prepare the answer is false.
bool GameBoardManager::AnimateOnPassingBy(Vector2Int position) const {
    const CellModel* cell = nullptr;
    return _levelModel && static_cast<const TableSortLevel*>(_levelModel)->TryGetCell(position, cell) &&
           cell->Type() == BoardElementType::Item && cell->IsClickable();
}

TableSortItemViewBase* GameBoardManager::GetCellView(Vector2Int position) const {
    TableSortElementsView* elements = ElementsView();
    return elements ? elements->GetCellView(position) : nullptr;
}

bool GameBoardManager::RemoveCellView(Vector2Int position) {
    TableSortElementsView* elements = ElementsView();
    return elements && elements->RemoveCellView(position);
}

MuffinItemView* GameBoardManager::SpawnViewToCell(Vector2Int position, const ItemCellModel& itemModel) {
    TableSortElementsView* elements = ElementsView();
    return elements ? elements->SpawnViewToCell(position, itemModel) : nullptr;
}

// The item view is held by reference across the await, so the caller must keep it alive until the
// task ends. With no elements view the task completes at once and the path is dropped.
engine::Task<void> GameBoardManager::MoveOutOfTheField(TableSortItemViewBase& view, std::vector<Vector2Int> path) {
    if (TableSortElementsView* elements = ElementsView()) co_await elements->MoveOutOfTheField(view, std::move(path));
}

}  // namespace parlor::tablesort
