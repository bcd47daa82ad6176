#pragma once

#include <memory>
#include <optional>

#include "Game/Core/Managers/GameManagerExtBase.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"

namespace parlor::capturecat {

class CaptureCatConfig;
class CaptureCatLevelData;

// Runs each capture-cat level on the command frame: the level is the container its set-up
// command built; capture cat adds its level report parameters.
class CaptureCatGameManager : public GameManagerExtBase<CaptureCatModelContainer> {
public:
    void ResolveServices() override;
    bool UseOldTutorial() const override { return false; }
    // "time_remaining_seconds" on a win; the board's counts on a loss or an abandon.
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
    // The views (the game widget sets the board, its camera and the clock up), then the tutorial
    // over the level's steps (hidden until its first step).
    engine::Task<void> PrepareView() override;
    void ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) override;

    const CaptureCatLevelData* LevelData() const { return _levelData.get(); }
    const CaptureCatConfig* Config() const { return _config; }

private:
    // The tutorial over the board the game widget drew, and the first level's onboarding.
    void SetUpTutorial();

    std::shared_ptr<const CaptureCatLevelData> _levelData;
    const CaptureCatConfig* _config = nullptr;
};

}  // namespace parlor::capturecat
