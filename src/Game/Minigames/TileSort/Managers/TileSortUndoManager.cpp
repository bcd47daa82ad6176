/*
 * Keeps a stack of the tiles tapped and plays the newest one back to the board. CaptureMove
 * pushes, ApplyAsync pops and checks that the tray still shows such a tile, and RestoreAsync
 * changes the model first, then the views, then waits for the flight. Prepare must supply the grid
 * before a move can be undone, and it also makes flights of the previous attempt stale.
 */
#include "Game/Minigames/TileSort/Managers/TileSortUndoManager.h"

#include <memory>
#include <utility>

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
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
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
    _menu = Context->TryGetService<GameMenuScreenPresenter>();
}

void TileSortUndoManager::DeInit() {
    _history.clear();
    ManagerBase::DeInit();
}

void TileSortUndoManager::Prepare(TileGrid& grid) {
    _grid = &grid;
    _history.clear();
    ++_attempt;
}

void TileSortUndoManager::CaptureMove(const Tile& tile) {
    // Values are copied, not a pointer to the tile, so later changes to the tile leave the
    // recorded place intact.
    _history.push_back({tile.Id, tile.Shape, tile.Position, tile.Layer, tile.IsStacked});
}

bool TileSortUndoManager::CanApply() { return _grid && !_grid->IsLevelSolved() && !_history.empty(); }

engine::Task<void> TileSortUndoManager::ApplyAsync() {
    if (!CanApply()) co_return;
    // A copy, since pop_back ends the entry's life while RestoreAsync goes on reading the move
    // through a reference. The move stays popped even when no tile is found below.
    const UndoMoveState move = _history.back();
    _history.pop_back();
    TileSortTrayView* tray = _trayManager ? _trayManager->TrayView() : nullptr;
    TileSortTrayCellView* cell = tray ? tray->TryGetLastTileOfShape(move.Shape) : nullptr;
    if (!cell || !cell->View() || !cell->View()->GetTile()) {
        ELog::LogError(std::string(NoTileInTrayMessage) + std::string(TileShapeName(move.Shape)) + " in tray");
        co_return;
    }
    // The lock lives in this coroutine's frame, so it is held until the restore has ended, by
    // whichever return. Without a menu an empty lock takes its place.
    HudBoosterLockHold lock = _menu ? _menu->HoldBoostersUsage() : HudBoosterLockHold();
    co_await RestoreAsync(move);
}

// Relies on the checks in ApplyAsync for the tray, the cell, its view and its tile. The tile is
// found by shape, not by TileId.
engine::Task<void> TileSortUndoManager::RestoreAsync(const UndoMoveState& move) {
    TileSortTrayView* tray = _trayManager->TrayView();
    TileSortTrayCellView* cell = tray->TryGetLastTileOfShape(move.Shape);
    TileSortBoardItemView* view = cell->View();
    TileSortElementsView* elements = _boardManager->ElementsView();
    if (!elements) co_return;
    Tile& tile = *view->GetTile();
    // The model first: out of the tray and back in its place, related below and above again.
    _grid->RemoveTileFromTray(tile.Shape);
    tile.Position = move.OriginalPosition;
    tile.Layer = move.OriginalLayer;
    tile.IsStacked = move.WasStacked;
    // Position and Layer must be set by now: RestoreTile enters the tile into the cells at its
    // position and links it by its layer.
    _grid->RestoreTile(tile);
    // Taking the view out of its cell also ends its flight when it is still on the way.
    tray->RemoveFromTray(*cell);
    cell->DetachView();
    cell->GetGameObject().GetEngine().Destroy(&cell->GetGameObject());
    view->GetGameObject().SetParent(&elements->GetGameObject(), true);
    view->GetTransform().SetLocalScale({1, 1, 1});
    elements->RegisterCellView(tile.Id, *view);
    view->ConfigureLayerOrder(tile.Position.y);
    // The tiles it covers again turn inactive now; the tile itself flies above every layer.
    elements->RefreshViews(*_grid);
    const int topLayer = _grid->GetHighestTileLayer();
    // One full step above the highest layer: a top layer of 3 gives four steps.
    view->SetSortingGroupSortingLayers(topLayer * TileSortTrayView::SortingLayerSteps + TileSortTrayView::SortingLayerSteps);
    _trayManager->EnableLastCellHint(_grid->IsTrayAlmostFull());
    // Only the id is carried over the wait; the view and the tile are looked up again by it
    // afterwards, as either may have gone.
    const int tileId = tile.Id;
    engine::Tween back = view->PlayMoveToBoard(elements->CalculateTileWorldPosition(tile), false);
    const std::weak_ptr<bool> alive = _alive;
    const int attempt = _attempt;
    const engine::Ref<TileSortElementsView> board = elements;
    co_await back.AwaitCompletion();
    // The tile may have been matched away or the level left or tried again while it flew.
    if (alive.expired() || attempt != _attempt || !board) co_return;
    TileSortBoardItemView* landed = elements->GetCellView(tileId);
    if (!landed || !_grid->FindTile(tileId)) co_return;
    landed->EnableCollider(true);
    elements->RefreshViews(*_grid);
}

}  // namespace parlor::tilesort
