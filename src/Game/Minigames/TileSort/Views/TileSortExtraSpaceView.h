#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor::tilesort {

class TileSortBoardItemView;

// The row over the tray where the extra-space booster parks tiles: each use appends on the
// right, a tile tapped out of it closes the row up, and every tile in it stays tappable.
class TileSortExtraSpaceView : public engine::Component {
public:
    static constexpr float ExtraSpaceYMargin = 0.1f;
    static constexpr float ExtraSpaceLeftMargin = 0.15f;
    static constexpr float CompactAnimationDuration = 1 / 6.0f;
    static constexpr float BetweenTilesDelay = 1 / 60.0f;
    static constexpr float ParticleDelay = 1 / 6.0f;
    static constexpr int SortingLayerSteps = 1000;

    TileSortExtraSpaceView() { _receivesUpdates = false; }

    void SetupAnchor(engine::Vector3 trayPosition, float trayHeight, float cameraWidth, float tileDimension, int highestTileLayer);
    engine::Vector3 CalculateExtraSpaceWorldPosition(int index) const;
    void MoveToExtraSpace(std::vector<TileSortBoardItemView*> views);
    engine::Task<void> MoveToExtraSpaceAsync(std::vector<TileSortBoardItemView*> views);
    void MoveItemToExtraSpace(TileSortBoardItemView& view);
    bool RemoveFromExtraSpace(TileSortBoardItemView& view);
    void CompactTiles();
    bool IsViewInExtraSpace(const TileSortBoardItemView& view) const;
    void DeInit();

    bool IsInitialized() const { return _initialized; }
    int Count() const { return static_cast<int>(_row.size()); }
    TileSortBoardItemView* At(int index) const;

    engine::Ref<engine::ParticleEmitter> _particles;

private:
    engine::Task<void> PlayParticlesAfterDelay();

    std::vector<engine::Ref<TileSortBoardItemView>> _row;
    bool _initialized = false;
    float _startX = 0;
    float _rowY = 0;
    float _tileDimension = 2;
    int _highestTileLayer = 0;
};

}  // namespace parlor::tilesort
