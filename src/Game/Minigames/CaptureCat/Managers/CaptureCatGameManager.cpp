#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"

#include "Game/Minigames/CaptureCat/Analytics/CtcLevelDataAnalytics.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::capturecat {

void CaptureCatGameManager::ResolveServices() {
    GameManagerExtBase::ResolveServices();
    _config = Context ? Context->TryGetService<CaptureCatConfig>() : nullptr;
}

std::optional<AnalyticsParameters> CaptureCatGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    CtcLevelDataAnalytics analytics(ModelContainer());
    return analytics.AdditionalParamsForAnalytics(status);
}

engine::Task<void> CaptureCatGameManager::PrepareView() {
    co_await GameManagerExtBase::PrepareView();
    if (auto* tutorial = Context ? Context->TryGetService<CaptureCatTutorialWidget>() : nullptr) tutorial->Setup(ModelContainer().get(), nullptr);
}

void CaptureCatGameManager::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    GameManagerExtBase::ConfigureLevelData(levelData, skipReward);
    _levelData = std::dynamic_pointer_cast<const CaptureCatLevelData>(levelData);
}

}  // namespace parlor::capturecat
