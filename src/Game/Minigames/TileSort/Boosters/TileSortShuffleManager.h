#pragma once

#include <memory>

#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "engine/async/Task.h"

namespace parlor {
class GameMenuScreenPresenter;
}

namespace parlor::tilesort {

class TileGrid;
class TileSortGameBoardManager;
class TileSortUndoManager;

// The shuffle booster: every tappable tile trades places with a covered tile of a shape not on
// top, behind a tornado of the whole board. The grid keeps the old places until the tornado ends.
class TileSortShuffleManager final : public ManagerBase, public IBoosterEffect, public IViewDependant {
public:
    static constexpr float TornadoDuration = 1.0f;
    static constexpr float TileMoveDuration = 1 / 3.0f;
    static constexpr float TileSettleStep = 0.01f;
    static constexpr int TornadoPathResolution = 10;

    TileSortShuffleManager();
    const BoosterConfigReference& BoosterConfig() const override { return _boosterConfig; }
    // A board in play with a covered tile outside the extra space.
    bool CanApply() override;
    engine::Task<void> ApplyAsync() override;
    void ResolveServices() override;
    void BeforeViewChanged() override {}
    void OnViewChanged() override {}

    void Prepare(TileGrid& grid) {
        _grid = &grid;
        _isShuffling = false;
    }
    // While the tornado blows the grid still has the old places: taps wait for the swap.
    bool IsShuffling() const { return _isShuffling; }
    // Seconds from the swap until the booster lock is given back, for `tiles` settling views.
    static float SettleDuration(int tiles) { return static_cast<float>(tiles) * TileSettleStep + TileMoveDuration; }

private:
    BoosterConfigReference _boosterConfig;
    TileGrid* _grid = nullptr;
    TileSortGameBoardManager* _boardManager = nullptr;
    TileSortUndoManager* _undoManager = nullptr;
    GameMenuScreenPresenter* _menu = nullptr;
    bool _isShuffling = false;
    // Expires with the manager: a tornado outliving its scene touches nothing of it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace parlor::tilesort
