#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Game/Core/Managers/GameManagerExtBase.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"

namespace parlor {
class BoosterDataProvider;
}

namespace parlor::arrowsaway {

class ARALevelData;

// Runs each arrows-away level on the command frame: the level is the container its set-up
// command built; the HUD's attempts are its attempts left.
class ARAGameManager : public GameManagerExtBase<ARAModelContainer> {
public:
    void ResolveServices() override;
    std::int32_t AttemptsCount() const override;
    bool HasGradients() const override { return true; }
    bool UseOldTutorial() const override { return false; }
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
    // The views, then the tutorial over the level's steps.
    engine::Task<void> PrepareView() override;
    void ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) override;

    const ARALevelData* LevelData() const { return _levelData.get(); }

private:
    std::shared_ptr<const ARALevelData> _levelData;
    BoosterDataProvider* _boosterDataProvider = nullptr;
};

}  // namespace parlor::arrowsaway
