/*
 * Stands between the game and the tray view: Prepare sets the view up for an attempt, and
 * AddItemToTrayAsync waits for a tile's flight, then brings the warning up to date and reports
 * back. The view is looked up through the view manager on each use and may be missing.
 */
#include "Game/Minigames/TileSort/Managers/TileSortTrayManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TileSort/Audio/ITileMatchAudio.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Services/HapticsService/IHapticsService.h"

namespace parlor::tilesort {

void TileSortTrayManager::ResolveServices() {
    _viewManager = &Context->GetService<TileSortGameViewManager>();
    _hapticsService = Context->TryGetService<IHapticsService>();
    _matchAudio = Context->TryGetService<ITileMatchAudio>();
}

TileSortTrayView* TileSortTrayManager::TrayView() const {
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    return view ? view->TrayView() : nullptr;
}

void TileSortTrayManager::Prepare(int traySize, int highestTileLayer, int sortingOrder, bool hasReward, TileGrid& grid, float maxWidth) {
    _grid = &grid;
    ++_attempt;
    if (TileSortTrayView* tray = TrayView()) {
        tray->SetServices(_hapticsService, _matchAudio);
        tray->Configure(traySize, highestTileLayer, sortingOrder, hasReward, maxWidth);
    }
}

engine::Task<void> TileSortTrayManager::AddItemToTrayAsync(TileSortBoardItemView& view, bool isMatched, bool isLastTile, bool isLevelFailed,
                                                           std::function<void()> onComplete) {
    // The warning goes out before the flight when this tile makes a match or ends the level; other
    // tiles leave it as it is until landing.
    if (isMatched || isLevelFailed) EnableLastCellHint(false);
    const std::weak_ptr<bool> alive = _alive;
    const int attempt = _attempt;
    // Without a tray view there is no flight to wait for, and the completion still runs.
    if (TileSortTrayView* tray = TrayView()) co_await tray->AddToTrayAsync(view, isMatched, isLastTile);
    // The weak pointer is tested first, because _attempt belongs to this manager and cannot be
    // read once it has gone.
    if (alive.expired() || attempt != _attempt) co_return;
    EnableLastCellHint(_grid && _grid->IsTrayAlmostFull());
    if (onComplete) onComplete();
}

void TileSortTrayManager::EnableLastCellHint(bool on) {
    if (TileSortTrayView* tray = TrayView()) tray->EnableLastCellHint(on);
}

}  // namespace parlor::tilesort
