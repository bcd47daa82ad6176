#pragma once

#include <vector>

#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Minigames/TileSort/TileShape.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "engine/async/Task.h"

namespace parlor::tilesort {

class TileGrid;
class TileSortGameBoardManager;
class TileSortGameViewManager;
class TileSortTrayManager;

// The undo booster (also the play-on of a full tray): the last tile taken since the last three
// goes back from the tray to its place on the board.
class TileSortUndoManager final : public ManagerBase, public IBoosterEffect, public IViewDependant {
public:
    struct Move {
        int TileId = 0;
        TileShape Shape = TileShape::Random;
    };

    TileSortUndoManager();
    const BoosterConfigReference& BoosterConfig() const override { return _boosterConfig; }
    // A tile taken since the last three is still in the tray.
    bool CanApply() override;
    engine::Task<void> ApplyAsync() override;
    void ResolveServices() override;
    void BeforeViewChanged() override {}
    void OnViewChanged() override {}

    // A new attempt: an empty history.
    void Prepare(TileGrid& grid);
    void RecordMove(int tileId, TileShape shape) { _history.push_back({tileId, shape}); }
    void ClearHistory() { _history.clear(); }
    const std::vector<Move>& History() const { return _history; }

private:
    BoosterConfigReference _boosterConfig;
    TileGrid* _grid = nullptr;
    TileSortGameViewManager* _viewManager = nullptr;
    TileSortGameBoardManager* _boardManager = nullptr;
    TileSortTrayManager* _trayManager = nullptr;
    std::vector<Move> _history;
};

}  // namespace parlor::tilesort
