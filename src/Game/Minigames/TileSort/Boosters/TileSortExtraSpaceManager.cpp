/*
 * Moves tiles resting in the tray to a separate row and carries the change through the grid, the
 * tray, the board's view lookup and the row. ResolveServices has to find the managers first;
 * Prepare then ties the booster to a grid and places the row. CanApply and ApplyAsync put the same
 * question to the tray, so they agree on what may move. A tile that later leaves the row comes
 * back through HandleTileRemoval.
 */
#include "Game/Minigames/TileSort/Boosters/TileSortExtraSpaceManager.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameBoardManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortTrayManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortUndoManager.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortExtraSpaceView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Minigames/TileSort/Views/TileSortView.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::tilesort {

TileSortExtraSpaceManager::TileSortExtraSpaceManager() : _boosterConfig(BoosterConfigConstants::Booster_ExtraSpace) {}

void TileSortExtraSpaceManager::ResolveServices() {
    _viewManager = &Context->GetService<TileSortGameViewManager>();
    _boardManager = &Context->GetService<TileSortGameBoardManager>();
    _trayManager = &Context->GetService<TileSortTrayManager>();
    _undoManager = &Context->GetService<TileSortUndoManager>();
}

// Looked up on each call instead of being stored, so a replaced view is picked up; null while
// there is no view manager or no view.
TileSortExtraSpaceView* TileSortExtraSpaceManager::View() const {
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    return view ? view->ExtraSpaceView() : nullptr;
}

void TileSortExtraSpaceManager::Prepare(TileGrid& grid, float cameraWidth, float tileDimension, int highestTileLayer) {
    // Stored before the view check, so the grid is set even when there is no row or tray to lay
    // out.
    _grid = &grid;
    TileSortExtraSpaceView* row = View();
    TileSortTrayView* tray = _trayManager->TrayView();
    if (!row || !tray) return;
    row->DeInit();
    row->SetupAnchor(tray->GetTransform().Position(), tray->TrayHeight(), cameraWidth, tileDimension, highestTileLayer);
}

void TileSortExtraSpaceManager::DeInit() {
    if (TileSortExtraSpaceView* row = View()) row->DeInit();
    ManagerBase::DeInit();
}

bool TileSortExtraSpaceManager::CanApply() {
    TileSortTrayView* tray = _trayManager ? _trayManager->TrayView() : nullptr;
    // Only the yes or no counts here; ApplyAsync gathers its own list when it runs.
    std::vector<TileSortTrayCellView*> cells;
    return _grid && tray && tray->TryGetTilesToMoveToBoard(MaxTilesToMoveToExtraSpace, cells);
}

engine::Task<void> TileSortExtraSpaceManager::ApplyAsync() {
    TileSortTrayView* tray = _trayManager ? _trayManager->TrayView() : nullptr;
    TileSortElementsView* elements = _boardManager->ElementsView();
    TileSortExtraSpaceView* row = View();
    std::vector<TileSortTrayCellView*> cells;
    // Everything is checked before the undo history is cleared, so an early return costs the
    // player no undo steps.
    if (!_grid || !tray || !elements || !row || !tray->TryGetTilesToMoveToBoard(MaxTilesToMoveToExtraSpace, cells)) co_return;
    _undoManager->ClearHistory();
    _trayManager->EnableLastCellHint(false);
    std::vector<TileSortBoardItemView*> views;
    for (TileSortTrayCellView* cell : cells) {
        TileSortBoardItemView* view = cell->View();
        Tile* tile = view ? view->GetTile() : nullptr;
        if (!tile) continue;
        // The tray side of the grid is told a shape, the extra space the tile itself; both change
        // before the views do.
        _grid->RemoveTileFromTray(tile->Shape);
        _grid->AddTileToExtraSpace(*tile);
        tray->RemoveFromTray(*cell);
        elements->RegisterCellView(tile->Id, *view);
        // The view lives on in the row while its cell is destroyed, so the cell must let go of it
        // first. By then the view is registered under the tile's id, where the board's lookup can
        // find it.
        cell->DetachView();
        cell->GetGameObject().GetEngine().Destroy(&cell->GetGameObject());
        views.push_back(view);
    }
    // One call after the loop, so the row receives the whole group in cell order. Nothing is
    // awaited above, and the changes happen in one uninterrupted pass.
    row->MoveToExtraSpace(std::move(views));
    co_return;
}

bool TileSortExtraSpaceManager::IsViewInExtraSpace(const TileSortBoardItemView& view) const {
    const TileSortExtraSpaceView* row = View();
    return row && row->IsViewInExtraSpace(view);
}

void TileSortExtraSpaceManager::HandleTileRemoval(TileSortBoardItemView& view) {
    TileSortExtraSpaceView* row = View();
    // The row closes up only if the view was really in it; a view from elsewhere leaves it as it
    // is.
    if (row && row->RemoveFromExtraSpace(view)) row->CompactTiles();
}

}  // namespace parlor::tilesort
