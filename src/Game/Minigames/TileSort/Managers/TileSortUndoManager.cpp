#include "Game/Minigames/TileSort/Managers/TileSortUndoManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameBoardManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortTrayManager.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace parlor::tilesort {

TileSortUndoManager::TileSortUndoManager() : _boosterConfig(BoosterConfigConstants::Booster_Undo) {}

void TileSortUndoManager::ResolveServices() {
    _viewManager = &Context->GetService<TileSortGameViewManager>();
    _boardManager = &Context->GetService<TileSortGameBoardManager>();
    _trayManager = &Context->GetService<TileSortTrayManager>();
}

void TileSortUndoManager::Prepare(TileGrid& grid) {
    _grid = &grid;
    _history.clear();
}

bool TileSortUndoManager::CanApply() {
    TileSortTrayView* tray = _trayManager ? _trayManager->TrayView() : nullptr;
    return _grid && tray && !_history.empty() && tray->TryGetLastTileOfShape(_history.back().Shape) != nullptr;
}

engine::Task<void> TileSortUndoManager::ApplyAsync() {
    if (!CanApply()) co_return;
    const Move move = _history.back();
    _history.pop_back();
    TileSortTrayView* tray = _trayManager->TrayView();
    TileSortTrayCellView* cell = tray->TryGetLastTileOfShape(move.Shape);
    TileSortBoardItemView* view = cell ? cell->View() : nullptr;
    TileSortElementsView* elements = _boardManager->ElementsView();
    if (!view || !view->GetTile() || !elements) co_return;
    Tile& tile = *view->GetTile();
    // The model first: out of the tray and back in its place, related below and above again.
    _grid->RemoveTileFromTray(tile.Shape);
    _grid->RestoreTile(tile);
    tray->RemoveFromTray(*cell);
    cell->DetachView();
    cell->GetGameObject().GetEngine().Destroy(&cell->GetGameObject());
    view->GetGameObject().SetParent(&elements->GetGameObject(), true);
    elements->RegisterCellView(tile.Id, *view);
    const int topLayer = _grid->GetHighestTileLayer() + 1;
    view->ConfigureLayerOrder(tile.Position.y);
    view->SetSortingGroupSortingLayers(TileSortElementsView::SortingOrderFor(tile, topLayer));
    elements->RefreshViews(*_grid);
    _trayManager->EnableLastCellHint(_grid->IsTrayAlmostFull());
    engine::Tween back = view->PlayMoveToBoard(elements->CalculateTileWorldPosition(tile));
    co_await back.AwaitCompletion();
    if (TileSortBoardItemView* landed = elements->GetCellView(tile.Id)) landed->EnableCollider(true);
}

}  // namespace parlor::tilesort
