#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Game/Minigames/TileSort/Tile.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {
class IHapticsService;
}

namespace parlor::tilesort {

class TileGrid;
class TileSortBoardItemView;

// Spawns one view per tile of the board, pops them in layer by layer, and reports their taps.
class TileSortElementsView : public engine::Component {
public:
    static constexpr float StackedOffset = 0.2f;
    static constexpr float InitDelay = 0.05f;
    static constexpr float RevealDuration = 0.25f;
    static constexpr float MinRevealStep = 0.007f;
    static constexpr float MaxRevealStep = 0.02f;
    static constexpr int SortingLayerSteps = 1000;

    TileSortElementsView() { _receivesUpdates = false; }

    // The pause between two tiles popping in: 1/n seconds, kept within the bounds.
    static float RevealStep(std::size_t viewCount);
    // The out-back curve (overshoot 1.70158): 0 at 0, exactly 1 at 1.
    static float OutBack(float t);

    void SetServices(IHapticsService* hapticsService) { _hapticsService = hapticsService; }
    engine::Task<void> Init(TileGrid& tileGrid, std::function<engine::Vector3(Vector2Int)> getCellPosition);
    TileSortBoardItemView* GetCellView(int tileId) const;
    bool RemoveCellView(int tileId);
    void RegisterCellView(int tileId, TileSortBoardItemView& view);
    TileSortBoardItemView* GetTopCellView(Vector2Int position) const;
    engine::Vector3 GetGameFieldBound() const;
    void DeInit();
    // Every stone's look and drawing band as the board now stands.
    void RefreshViews(const TileGrid& grid);
    engine::Vector3 CalculateTileWorldPosition(const Tile& tile) const;
    // The sorting-group order of a tile: its row in the band of the top layer while it can be
    // tapped, else in its own layer's band.
    static int SortingOrderFor(const Tile& tile, int topTileLayer);

    engine::Signal<Tile&>& OnClicked() { return _onClicked; }
    std::size_t ViewCount() const { return _cells.size(); }
    bool IsRevealed() const { return _revealed; }

    std::shared_ptr<const TileSortConfig> cfg;

private:
    TileSortBoardItemView* SpawnView(Tile& tile, int topTileLayer, bool activate);
    engine::Task<void> DisplayViews(int attempt);
    engine::Task<void> ScaleBounce(engine::Ref<TileSortBoardItemView> view, engine::Vector3 targetScale, float duration);

    std::map<int, engine::Ref<TileSortBoardItemView>> _cells;
    std::vector<engine::Connection> _taps;
    std::function<engine::Vector3(Vector2Int)> _getCellPosition;
    IHapticsService* _hapticsService = nullptr;
    TileGrid* _grid = nullptr;
    engine::Signal<Tile&> _onClicked;
    bool _revealed = false;
    // Advanced by each Init and DeInit: a reveal of an earlier one stops at its next wait.
    int _attempt = 0;
};

}  // namespace parlor::tilesort
