/*
 * Forwards board work to the elements view of whichever view is current. That view is looked up
 * afresh on each call, so no pointer into it is kept here between calls. Without one, the tile
 * lookups give null or false and Prepare() finishes without building anything.
 */
#include "Game/Minigames/TileSort/Managers/TileSortGameBoardManager.h"

#include <functional>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Services/HapticsService/IHapticsService.h"

namespace parlor::tilesort {

void TileSortGameBoardManager::ResolveServices() {
    _viewManager = &Context->GetService<TileSortGameViewManager>();
    _hapticsService = Context->TryGetService<IHapticsService>();
}

TileSortElementsView* TileSortGameBoardManager::ElementsView() const {
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    return view ? view->ElementsView() : nullptr;
}

engine::Task<void> TileSortGameBoardManager::Prepare(TileGrid& grid) {
    TileSortElementsView* elements = ElementsView();
    if (!elements) co_return;
    // Haptics is optional, so this may pass null; it comes before Init() so that the service is in
    // place when the tiles' views are built.
    elements->SetServices(_hapticsService);
    // Named first: g++ 12 destroys a temporary argument of an awaited call twice.
    std::function<engine::Vector3(Vector2Int)> cellPosition = [this](Vector2Int cell) { return GetCellPosition(cell); };
    // The callback captures this, so the manager must outlive whatever keeps the callback.
    engine::Task<void> init = elements->Init(grid, std::move(cellPosition));
    co_await init;
}

engine::Vector3 TileSortGameBoardManager::GetCellPosition(Vector2Int cell) const {
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    TileSortBoardView* board = view ? view->BoardView() : nullptr;
    // Without a board view the static local formula still yields a position, so callers need no
    // null case.
    return board ? board->GetCellCenterWorldPosition(cell) : TileSortBoardView::CellCenterLocal(cell, {1, 1});
}

TileSortBoardItemView* TileSortGameBoardManager::GetCellView(int tileId) const {
    TileSortElementsView* elements = ElementsView();
    return elements ? elements->GetCellView(tileId) : nullptr;
}

bool TileSortGameBoardManager::RemoveCellView(int tileId) {
    TileSortElementsView* elements = ElementsView();
    return elements && elements->RemoveCellView(tileId);
}

void TileSortGameBoardManager::DeInit() {
    if (TileSortElementsView* elements = ElementsView()) elements->DeInit();
}

}  // namespace parlor::tilesort
