#pragma once

#include <memory>
#include <optional>

#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/IColumnSortLevelFlow.h"

namespace parlor {
class CameraManager;
class SeedColorVariantDataProvider;
}  // namespace parlor

namespace parlor::columnsort {

class ColumnSortBackgroundManager;
class ColumnSortExtraRodManager;
class ColumnSortFrameManager;
class ColumnSortLayoutConfig;
class ColumnSortLevelData;
class ColumnSortRodsManager;
class ColumnSortUndoManager;

// Runs each launch of a column-sort level on the older game frame: builds and recolours the
// board, prepares the cameras, background, frame and board, hands the taps to the rods manager
// and checks for the win or loss after every move.
class ColumnSortGameManager : public GameManagerLegacyBase, public IColumnSortLevelFlow {
public:
    void ResolveServices() override;
    bool UseOldTutorial() const override { return true; }
    void RegisterViewDependants() override;
    engine::Task<void> PrepareView() override;
    ILevelModel* CreateLevelModel() override;
    engine::Task<void> StartGame() override;
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
    void ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) override;
    ILevelModel* BaseLevelModel() const override { return _levelModel.get(); }

    const ColumnSortLevelData* LevelData() const override { return _levelData.get(); }
    ColumnSortLevelModel* BoardModel() override { return _levelModel.get(); }
    // The win or loss check after `duration` seconds; not waited for.
    void OnRodsStateUpdated(float duration) override;
    // A colour variant of this level for this attempt, when one applies; recorded in the save.
    void ApplyColorVariant();

private:
    std::shared_ptr<const ColumnSortLevelData> _levelData;
    std::unique_ptr<ColumnSortLevelModel> _levelModel;
    ColumnSortRodsManager* _rodsManager = nullptr;
    ColumnSortExtraRodManager* _extraRodManager = nullptr;
    ColumnSortUndoManager* _undoManager = nullptr;
    CameraManager* _cameraManager = nullptr;
    const ColumnSortLayoutConfig* _layoutConfig = nullptr;
    ColumnSortBackgroundManager* _backgroundManager = nullptr;
    ColumnSortFrameManager* _frameManager = nullptr;
    SeedColorVariantDataProvider* _seedColorVariantDataProvider = nullptr;
};

}  // namespace parlor::columnsort
