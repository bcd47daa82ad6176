#pragma once

#include <memory>
#include <vector>

#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Minigames/TileSort/TileShape.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"

namespace parlor {
class GameMenuScreenPresenter;
}

namespace parlor::tilesort {

class TileGrid;
class TileSortGameBoardManager;
class TileSortGameViewManager;
class TileSortTrayManager;
struct Tile;

// The undo booster (also the play-on of a full tray): the last tile taken since the last three
// goes back from the tray to the place it had on the board.
class TileSortUndoManager final : public ManagerBase, public IBoosterEffect, public IViewDependant {
public:
    static constexpr const char* NoTileInTrayMessage = "TileSort Undo - Could not find tile of shape ";

    // One tap since the last three, as the tile stood before it left the board.
    struct UndoMoveState {
        int TileId = 0;
        TileShape Shape = TileShape::Random;
        Vector2Int OriginalPosition;
        int OriginalLayer = 0;
        bool WasStacked = false;
    };

    TileSortUndoManager();
    const BoosterConfigReference& BoosterConfig() const override { return _boosterConfig; }
    // A tap since the last three and the level not won. A full tray is no bar: taking a tile
    // back is what the play-on of a full tray sells.
    bool CanApply() override;
    engine::Task<void> ApplyAsync() override;
    void ResolveServices() override;
    void BeforeViewChanged() override { _history.clear(); }
    void OnViewChanged() override {}
    void DeInit() override;

    // A new attempt: an empty history.
    void Prepare(TileGrid& grid);
    void CaptureMove(const Tile& tile);
    void ClearHistory() { _history.clear(); }
    const std::vector<UndoMoveState>& History() const { return _history; }

private:
    engine::Task<void> RestoreAsync(const UndoMoveState& move);

    BoosterConfigReference _boosterConfig;
    TileGrid* _grid = nullptr;
    // A flight back that lands after a retry or once the scene has gone touches nothing.
    int _attempt = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    TileSortGameViewManager* _viewManager = nullptr;
    TileSortGameBoardManager* _boardManager = nullptr;
    TileSortTrayManager* _trayManager = nullptr;
    GameMenuScreenPresenter* _menu = nullptr;
    std::vector<UndoMoveState> _history;
};

}  // namespace parlor::tilesort
