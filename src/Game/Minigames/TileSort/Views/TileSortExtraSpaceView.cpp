/*
 * Parks tiles in a single row above the tray and keeps that row closed up. SetupAnchor must run
 * first, since it fixes the row's origin and opens the row for MoveItemToExtraSpace; DeInit closes
 * it again. The order of _row is the order on screen: a tile's index there gives its position
 * through CalculateExtraSpaceWorldPosition, both when it flies in and when CompactTiles slides it
 * along. The row holds Ref handles, so a tile that has gone reads as null and is skipped.
 */
#include "Game/Minigames/TileSort/Views/TileSortExtraSpaceView.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::tilesort {

void TileSortExtraSpaceView::SetupAnchor(engine::Vector3 trayPosition, float trayHeight, float cameraWidth, float tileDimension,
                                         int highestTileLayer) {
    _tileDimension = tileDimension;
    _highestTileLayer = highestTileLayer;
    // Above the tray, in the free band under the board: below it the row would sit among the
    // booster buttons.
    _rowY = trayPosition.y + trayHeight * 0.5f + ExtraSpaceYMargin + tileDimension * 0.5f;
    // The first tile's left edge stands ExtraSpaceLeftMargin inside the left edge of a camera
    // centred on x = 0: with a camera 10 wide and tiles of 2, its centre is at 0.15 - 5 + 1 =
    // -3.85, and index 2 lies 4 further right, at 0.15.
    _startX = ExtraSpaceLeftMargin - cameraWidth * 0.5f + tileDimension * 0.5f;
    _initialized = true;
}

engine::Vector3 TileSortExtraSpaceView::CalculateExtraSpaceWorldPosition(int index) const {
    return {_startX + _tileDimension * static_cast<float>(index), _rowY, 0};
}

void TileSortExtraSpaceView::MoveToExtraSpace(std::vector<TileSortBoardItemView*> views) { MoveToExtraSpaceAsync(std::move(views)).Forget(); }

engine::Task<void> TileSortExtraSpaceView::MoveToExtraSpaceAsync(std::vector<TileSortBoardItemView*> views) {
    // Taken before the first wait, because a tile may be destroyed while the delays between tiles
    // run.
    std::vector<engine::Ref<TileSortBoardItemView>> refs(views.begin(), views.end());
    engine::Task<void> particles = PlayParticlesAfterDelay();
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (TileSortBoardItemView* view = refs[i].Get()) MoveItemToExtraSpace(*view);
        if (i + 1 < refs.size()) co_await engine::Delay(BetweenTilesDelay);
    }
    co_await particles;
}

engine::Task<void> TileSortExtraSpaceView::PlayParticlesAfterDelay() {
    if (!_particles.Get()) co_return;
    co_await engine::Delay(ParticleDelay);
    if (engine::ParticleEmitter* particles = _particles.Get()) {
        particles->GetGameObject().SetActive(true);
        particles->Play();
    }
}

void TileSortExtraSpaceView::MoveItemToExtraSpace(TileSortBoardItemView& view) {
    // Before SetupAnchor and after DeInit there is no row position, so the tile is left as it is
    // and not added.
    if (!_initialized) return;
    engine::Tweens::KillTweensOf(view.GetTransform());
    engine::Tweens::KillTweensOf(view.GetGameObject());
    view.GetGameObject().SetParent(&GetGameObject(), true);
    view.GetTransform().SetLocalScale({1, 1, 1});
    view.EnableCollider(true);
    // Added before the target is worked out, so that Count() - 1 below is this tile's own index.
    _row.emplace_back(&view);
    // Flies above every board layer: with a highest layer of 3 the order is 4000. The landing puts
    // it back to 0.
    view.SetSortingGroupSortingLayers(_highestTileLayer * SortingLayerSteps + SortingLayerSteps);
    engine::Ref<TileSortBoardItemView> ref = &view;
    view.PlayMoveToBoard(CalculateExtraSpaceWorldPosition(Count() - 1), true).OnComplete([ref] {
        if (TileSortBoardItemView* landed = ref.Get()) landed->SetSortingGroupSortingLayers(0);
    });
}

// Leaves the other tiles where they stand; CompactTiles closes the gap.
bool TileSortExtraSpaceView::RemoveFromExtraSpace(TileSortBoardItemView& view) {
    const auto it = std::find_if(_row.begin(), _row.end(), [&view](const engine::Ref<TileSortBoardItemView>& r) { return r.Get() == &view; });
    if (it == _row.end()) return false;
    _row.erase(it);
    return true;
}

void TileSortExtraSpaceView::CompactTiles() {
    for (int i = 0; i < Count(); ++i) {
        TileSortBoardItemView* view = At(i);
        if (!view) continue;
        engine::Transform& t = view->GetTransform();
        const engine::Vector3 slot = CalculateExtraSpaceWorldPosition(i);
        const engine::Vector3 at = t.Position();
        // Depth is left out of the comparison, and a tile already within 0.01 of its slot gets no
        // tween.
        if ((engine::Vector3{at.x, at.y, 0} - slot).Length() <= 0.01f) continue;
        engine::Tweens::To([&t] { return t.Position(); }, [&t](engine::Vector3 v) { t.SetPosition(v); }, slot, CompactAnimationDuration)
            .SetEase(engine::Ease::OutCubic)
            .SetLink(view->GetGameObject());
    }
}

bool TileSortExtraSpaceView::IsViewInExtraSpace(const TileSortBoardItemView& view) const {
    return std::any_of(_row.begin(), _row.end(), [&view](const engine::Ref<TileSortBoardItemView>& r) { return r.Get() == &view; });
}

TileSortBoardItemView* TileSortExtraSpaceView::At(int index) const {
    return index >= 0 && index < Count() ? _row[static_cast<std::size_t>(index)].Get() : nullptr;
}

void TileSortExtraSpaceView::DeInit() {
    for (engine::Ref<TileSortBoardItemView>& ref : _row)
        if (TileSortBoardItemView* view = ref.Get()) engine::Tweens::KillTweensOf(view->GetGameObject());
    _row.clear();
    _initialized = false;
}

}  // namespace parlor::tilesort
