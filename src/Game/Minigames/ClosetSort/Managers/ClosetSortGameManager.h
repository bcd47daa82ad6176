#pragma once

#include <memory>
#include <optional>

#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"

namespace parlor {
class CameraManager;
}

namespace parlor::closetsort {

class ClosetSortBackgroundManager;
class ClosetSortGameViewManager;
class ClosetSortShelvesManager;

// Runs a closet-sort level on the older game frame: builds the board's model for every attempt,
// prepares the view around it and asks the frame for the verdict after each move.
class ClosetSortGameManager final : public GameManagerLegacyBase {
public:
    // The board's content width the camera is fitted to.
    static constexpr float ContentWidth = 8.3f;
    static constexpr double PrepareViewSettleSeconds = 0.5;

    bool UseOldTutorial() const override { return true; }
    ILevelModel* BaseLevelModel() const override { return _levelModel.get(); }
    // The base's, then the shelves, camera, view and background managers.
    void ResolveServices() override;
    void RegisterViewDependants() override;
    // Keeps the level when it is a closet-sort one, none otherwise.
    void ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) override;
    // A new board from the level's shelves; throws std::logic_error without a closet-sort level.
    ILevelModel* CreateLevelModel() override;
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
    // The tutorial, the camera, the backdrop and the board, then a moment for it to settle.
    engine::Task<void> PrepareView() override;
    // The board takes taps from the level's start on, then the base's start.
    engine::Task<void> StartGame() override;
    // The verdict after `duration` seconds (not awaited).
    void OnShelvesStateUpdated(float duration);

    const ClosetSortLevelData* LevelData() const { return _levelData.get(); }
    ClosetSortLevelModel* Model() const { return _levelModel.get(); }

private:
    std::shared_ptr<const ClosetSortLevelData> _levelData;
    std::unique_ptr<ClosetSortLevelModel> _levelModel;
    ClosetSortShelvesManager* _shelvesManager = nullptr;
    CameraManager* _cameraManager = nullptr;
    ClosetSortGameViewManager* _closetSortViewManager = nullptr;
    ClosetSortBackgroundManager* _backgroundManager = nullptr;
};

}  // namespace parlor::closetsort
