#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Signal.h"

namespace parlor {
class CameraManager;
class GameMetaModelContainer;
}  // namespace parlor

namespace parlor {
class SafeAreaService;
}

namespace parlor::tablesort {

class GameBoardManager;
class GamePanelManager;
class IdleAnimationManager;
class ItemCellModel;
class ItemSelectionManager;
class LayoutManager;
class PathFinderManager;
class TableSortExtraSpaceManager;

// Runs a table-sort level on the older game frame. A tapped muffin's model has changed already
// (the selection manager's tap); here its view walks out along the route taken at the tap, the
// cells beside its own refill or open, and the frame's verdict comes once the last muffin on its
// way has landed, or at once for a landing that failed the level.
class TableSortGameManager final : public GameManagerLegacyBase {
public:
    static constexpr int PanelSize = TableSortLevel::PanelSize;
    // World units under the board that its panel of seven takes, and kept free around the board.
    static constexpr float PanelDepth = 2.0f;
    static constexpr float BoardMargin = 0.2f;
    static constexpr double SpawnMoveDelaySeconds = 0.1;
    static constexpr float SpawnMoveSeconds = 0.1f;

    bool UseOldTutorial() const override { return true; }
    ILevelModel* BaseLevelModel() const override { return _levelModel.get(); }
    // The base's, then the scene's managers.
    void ResolveServices() override;
    // The base's, then the selection and board managers and the extra-space booster.
    void RegisterViewDependants() override;
    void ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) override;
    // Throws std::logic_error without a table-sort level.
    ILevelModel* CreateLevelModel() override;
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
    // The tutorial, the path finder's marks, the camera, the layout, the idle map, the selection,
    // the panel, then the board and its elements.
    engine::Task<void> PrepareView() override;
    // Idle animations, the taps, then the base's start.
    engine::Task<void> StartGame() override;
    void DeInit() override;

    // A muffin that left the board at the tap: its neighbours refill or open, its view walks the
    // route (the exit row's step towards the panel added) and lands in the panel.
    engine::Task<void> OnItemAddedToPanel(std::unique_ptr<ItemCellModel> cell, Vector2Int position, std::vector<Vector2Int> route);
    engine::Task<void> OnPooledItemAddedToPanel(int index);
    void OnItemClickedWrong(Vector2Int position);
    void UpdateNeighbours(Vector2Int position);
    bool TrySpawnNeighbour(Vector2Int position);
    void UpdateNeighbour(Vector2Int position);
    // The cell exists and is a game item.
    bool HasCell(Vector2Int position) const;
    void OnAddToTrayComplete(bool isLevelFailed);

    const TableSortLevelData* LevelData() const { return _levelData.get(); }
    TableSortLevel* Model() const { return _levelModel.get(); }
    int PendingAddedToTrayCount() const { return _pendingAddedToTrayCount; }

    engine::Signal<TableSortLevel&> OnStartAddToTray;
    engine::Signal<TableSortLevel&> OnEndAddToTray;

private:
    std::shared_ptr<const TableSortLevelData> _levelData;
    std::unique_ptr<TableSortLevel> _levelModel;
    GameBoardManager* _boardManager = nullptr;
    GamePanelManager* _trayManager = nullptr;
    const SafeAreaService* _safeAreaService = nullptr;
    TableSortExtraSpaceManager* _extraSpaceManager = nullptr;
    ItemSelectionManager* _selectionManager = nullptr;
    IdleAnimationManager* _idleAnimationManager = nullptr;
    CameraManager* _cameraManager = nullptr;
    LayoutManager* _layoutManager = nullptr;
    PathFinderManager* _pathFinderManager = nullptr;
    int _pendingAddedToTrayCount = 0;
};

}  // namespace parlor::tablesort
