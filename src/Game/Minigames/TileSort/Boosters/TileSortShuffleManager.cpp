/*
 * Swaps tappable tiles with covered ones in three stages: the pairs are chosen from the grid, the
 * board whirls for TornadoDuration, then the grid changes and the views glide to their new places.
 * ApplyAsync runs all three and suspends once, at the delay, so whatever it held before has to be
 * checked again afterwards. _isShuffling covers that wait, while the menu's booster lock normally
 * lasts until the last tile has settled.
 */
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleManager.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleSelector.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameBoardManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortUndoManager.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor::tilesort {
namespace {

// Used for the whirl alone: its path differs from run to run, while the choice of pairs involves
// no chance.
float Uniform(float min, float max) { return min + (max - min) * engine::Random::Value(); }

}  // namespace

TileSortShuffleManager::TileSortShuffleManager() : _boosterConfig(BoosterConfigConstants::Booster_Shuffle) {}

void TileSortShuffleManager::ResolveServices() {
    _boardManager = &Context->GetService<TileSortGameBoardManager>();
    _undoManager = &Context->GetService<TileSortUndoManager>();
    // The menu is optional, hence the null checks wherever the lock is set or released.
    _menu = Context->TryGetService<GameMenuScreenPresenter>();
}

bool TileSortShuffleManager::CanApply() { return _grid && _grid->CanPlay() && _grid->HasNonCollectibleTiles(); }

engine::Task<void> TileSortShuffleManager::ApplyAsync() {
    if (!_grid) co_return;
    const std::vector<Tile*> collectible = _grid->GetCollectibleTiles();
    const std::vector<Tile*> pool = _grid->GetNonCollectibleTiles();
    const std::vector<TileSortShuffleSelector::SwapPair> pairs = TileSortShuffleSelector::SelectReplacements(collectible, pool);
    // With nothing to swap the booster ends here, before the undo history is cleared or the menu
    // locked.
    if (pairs.empty()) co_return;
    TileSortElementsView* elements = _boardManager->ElementsView();
    if (!elements) co_return;
    _undoManager->ClearHistory();
    if (_menu) _menu->LockBoostersUsage(true);

    // The tornado: every board tile whirls up and back down near where it was.
    for (Tile* tile : _grid->AllTiles()) {
        // Tiles in the extra space neither whirl nor settle; the second loop skips them too.
        if (_grid->IsInExtraSpace(*tile)) continue;
        TileSortBoardItemView* view = elements->GetCellView(tile->Id);
        if (!view) continue;
        engine::Transform& t = view->GetTransform();
        const engine::Vector3 p = t.Position();
        std::vector<engine::Vector3> waypoints;
        // Waypoints are offsets from the starting place, not from one another, and z stays as it
        // was. For a tile at y 4 the second waypoint lies between 5 and 7.
        waypoints.push_back({p.x + Uniform(-1.5f, 1.5f), p.y + Uniform(0.5f, 2), p.z});
        waypoints.push_back({p.x + Uniform(-2.5f, 2.5f), p.y + Uniform(1, 3), p.z});
        waypoints.push_back({p.x + Uniform(-1.5f, 1.5f), p.y + Uniform(0, 1.5f), p.z});
        engine::Tweens::Path(t, std::move(waypoints), TornadoDuration, TornadoPathResolution)
            .SetEase(engine::Ease::InQuad)
            .SetLink(view->GetGameObject());
    }
    _isShuffling = true;
    // Kept in the coroutine's own frame, so after the delay it can be tested without touching the
    // manager. Members may be read only once that test has passed.
    const std::weak_ptr<bool> alive = _alive;
    // The reference tells whether the old board still exists; comparing the plain pointer with the
    // current one tells whether it is still the board in use.
    const engine::Ref<TileSortElementsView> board = elements;
    co_await engine::Delay(TornadoDuration);
    // The scene may have gone while the tornado blew, or a retry put up another board.
    if (alive.expired()) co_return;
    _isShuffling = false;
    if (!_grid || !board || _boardManager->ElementsView() != elements) {
        if (_menu && board) _menu->LockBoostersUsage(false);
        co_return;
    }

    // All swaps come before the single rebuild, so the relationships are worked out from the final
    // places.
    for (const TileSortShuffleSelector::SwapPair& pair : pairs) _grid->SwapTilePositions(*pair.CollectibleTile, *pair.ReplacementTile);
    _grid->RebuildRelationships();

    int settling = 0;
    for (Tile* tile : _grid->AllTiles()) {
        if (_grid->IsInExtraSpace(*tile)) continue;
        TileSortBoardItemView* view = elements->GetCellView(tile->Id);
        if (!view) continue;
        engine::Transform& t = view->GetTransform();
        // The whirl may still be running on this transform; without the kill, two tweens could
        // write its position at once.
        engine::Tweens::KillTweensOf(t);
        // Starts are staggered: the first tile sets off at once, the tenth after 9 * 0.01 = 0.09
        // seconds.
        const float delay = static_cast<float>(settling) * TileSettleStep;
        engine::Sequence settle = engine::Tweens::Sequence();
        settle.AppendInterval(delay)
            .Append(engine::Tweens::To([&t] { return t.Position(); }, [&t](engine::Vector3 v) { t.SetPosition(v); },
                                       elements->CalculateTileWorldPosition(*tile), TileMoveDuration)
                        .SetEase(engine::Ease::OutSine))
            .Join(engine::Tweens::RotateLocal(t, 0, TileMoveDuration).SetEase(engine::Ease::OutSine));
        // The position lambdas hold a reference to the transform, so the sequence is tied to the
        // object it belongs to.
        settle.SetLink(view->GetGameObject());
        // The layer order follows the new grid position at once, while the view is still on its
        // way there.
        view->ConfigureLayerOrder(tile->Position.y);
        ++settling;
    }
    elements->RefreshViews(*_grid);
    GameMenuScreenPresenter* menu = _menu;
    // For 60 tiles the lock lasts 60 * 0.01 + 1/3, about 0.93 seconds, one step longer than the
    // last tile needs. The lambda captures a local copy of the menu pointer, so it does not depend
    // on the manager.
    if (menu) engine::Tweens::DelayedCall(SettleDuration(settling), [menu] { menu->LockBoostersUsage(false); }).SetLink(elements->GetGameObject());
}

}  // namespace parlor::tilesort
