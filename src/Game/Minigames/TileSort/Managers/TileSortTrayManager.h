#pragma once

#include <functional>
#include <memory>

#include "Game/Core/ManagerBase.h"
#include "engine/async/Task.h"

namespace parlor {
class IHapticsService;
}

namespace parlor::tilesort {

class ITileMatchAudio;
class TileGrid;
class TileSortBoardItemView;
class TileSortGameViewManager;
class TileSortTrayView;

// Hands each tapped tile to the tray view and keeps the nearly-full warning in step with the
// model's tray.
class TileSortTrayManager final : public ManagerBase {
public:
    void ResolveServices() override;
    void Prepare(int traySize, int highestTileLayer, int sortingOrder, bool hasReward, TileGrid& grid, float maxWidth);
    engine::Task<void> AddItemToTrayAsync(TileSortBoardItemView& view, bool isMatched, bool isLastTile, bool isLevelFailed,
                                          std::function<void()> onComplete);
    void EnableLastCellHint(bool on);
    TileSortTrayView* TrayView() const;

private:
    TileSortGameViewManager* _viewManager = nullptr;
    IHapticsService* _hapticsService = nullptr;
    ITileMatchAudio* _matchAudio = nullptr;
    TileGrid* _grid = nullptr;
    // A flight outlives its level on a retry or when the scene goes: one that lands after either
    // touches nothing and counts nothing of the new attempt.
    int _attempt = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace parlor::tilesort
