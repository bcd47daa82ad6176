#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "engine/core/Signal.h"

namespace parlor {
class CameraManager;
class SeedColorVariantDataProvider;
}  // namespace parlor

namespace parlor::tilesort {

class TileSortConfig;
class TileSortExtraSpaceManager;
class TileSortGameBoardManager;
class TileSortItemSelectionManager;
class TileSortLayoutManager;
class TileSortTrayManager;
class TileSortShuffleManager;
class TileSortUndoManager;
struct Tile;

// Runs a tile-sort level on the older game frame: a new board for every attempt, the view
// prepared around it, and every tap moved in the model before its flight starts. The verdict
// waits for the last flight, or comes as soon as the tile that filled the tray has landed.
class TileSortGameManager final : public GameManagerLegacyBase {
public:
    static constexpr int TileSortingLayerSteps = 1000;
    static constexpr int MatchCount = 3;
    static constexpr int TraySize = 7;
    static constexpr int TraySortingOrder = 16;

    explicit TileSortGameManager(std::shared_ptr<const TileSortConfig> config);

    bool UseOldTutorial() const override { return true; }
    ILevelModel* BaseLevelModel() const override { return _grid.get(); }
    void ResolveServices() override;
    void RegisterViewDependants() override;
    void ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) override;
    // A new board from the level, its icons remapped while the icon-set variant applies;
    // throws std::logic_error without a tile-sort level.
    ILevelModel* CreateLevelModel() override;
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
    engine::Task<void> PrepareView() override;
    engine::Task<void> StartGame() override;

    // The icon-set variant's report: "from>to" by icon name, the level's icons ascending.
    static std::string VariantMapPairs(const std::vector<std::pair<TileShape, TileShape>>& appliedMap);

    void HandleValidMove(Tile& tile);
    void HandleInvalidMove(Tile& tile);
    bool HasTileAtPosition(Vector2Int cell) const { return _grid && _grid->HasTileAtPosition(cell); }

    TileGrid* Grid() const { return _grid.get(); }
    const TileSortLevelData* LevelData() const { return _levelData.get(); }
    int TilesInFlight() const { return _tilesInFlight; }
    engine::Signal<>& OnStartAddToTray() { return _onStartAddToTray; }

private:
    void RefreshViews();
    void OnTileLanded(bool failedLevel);

    std::shared_ptr<const TileSortConfig> _config;
    std::shared_ptr<const TileSortLevelData> _levelData;
    std::unique_ptr<TileGrid> _grid;
    TileSortGameBoardManager* _boardManager = nullptr;
    TileSortTrayManager* _trayManager = nullptr;
    TileSortItemSelectionManager* _selectionManager = nullptr;
    TileSortLayoutManager* _layoutManager = nullptr;
    TileSortUndoManager* _undoManager = nullptr;
    TileSortShuffleManager* _shuffleManager = nullptr;
    TileSortExtraSpaceManager* _extraSpaceManager = nullptr;
    CameraManager* _cameraManager = nullptr;
    SeedColorVariantDataProvider* _variants = nullptr;
    int _tilesInFlight = 0;
    engine::Signal<> _onStartAddToTray;
};

}  // namespace parlor::tilesort
