#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "engine/async/Task.h"

namespace parlor::tilesort {

class TileGrid;
class TileSortBoardItemView;
class TileSortExtraSpaceView;
class TileSortGameBoardManager;
class TileSortGameViewManager;
class TileSortTrayManager;
class TileSortUndoManager;

// The extra-space booster: up to three tiles resting at the right of the tray move to a row
// under it, where they stay tappable; the tray has room again at once.
class TileSortExtraSpaceManager final : public ManagerBase, public IBoosterEffect, public IViewDependant {
public:
    static constexpr int MaxTilesToMoveToExtraSpace = 3;
    static constexpr float TileDimension = 2;

    TileSortExtraSpaceManager();
    const BoosterConfigReference& BoosterConfig() const override { return _boosterConfig; }
    // A board and a tile at rest in the tray.
    bool CanApply() override;
    engine::Task<void> ApplyAsync() override;
    void ResolveServices() override;
    void BeforeViewChanged() override { DeInit(); }
    void OnViewChanged() override {}
    void DeInit() override;

    void Prepare(TileGrid& grid, float cameraWidth, float tileDimension, int highestTileLayer);
    bool IsViewInExtraSpace(const TileSortBoardItemView& view) const;
    // A tile tapped out of the row: the row closes up behind it.
    void HandleTileRemoval(TileSortBoardItemView& view);
    TileSortExtraSpaceView* View() const;

private:
    BoosterConfigReference _boosterConfig;
    TileGrid* _grid = nullptr;
    TileSortGameViewManager* _viewManager = nullptr;
    TileSortGameBoardManager* _boardManager = nullptr;
    TileSortTrayManager* _trayManager = nullptr;
    TileSortUndoManager* _undoManager = nullptr;
};

}  // namespace parlor::tilesort
