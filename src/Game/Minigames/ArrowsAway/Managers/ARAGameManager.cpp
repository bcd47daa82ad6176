/*
 * Adds arrows away's parts to the shared game manager. Resolving services, preparing the view and
 * taking the level data each run the base first, then find the booster data, start the tutorial or
 * keep the typed level. The model container supplies the attempts count and the analytics.
 */
#include "Game/Minigames/ArrowsAway/Managers/ARAGameManager.h"

#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Managers/ARALevelDataAnalytics.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARAGameTutorialWidget.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::arrowsaway {

void ARAGameManager::ResolveServices() {
    GameManagerExtBase::ResolveServices();
    // Optional: while this is null, analytics gets an empty booster summary.
    _boosterDataProvider = Context ? Context->TryGetService<BoosterDataProvider>() : nullptr;
}

// The container can be absent, and the count is then 0.
std::int32_t ARAGameManager::AttemptsCount() const { return ModelContainer() ? ModelContainer()->AttemptsLeft : 0; }

std::optional<AnalyticsParameters> ARAGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    ARALevelDataAnalytics analytics(ModelContainer(),
                                    _boosterDataProvider ? _boosterDataProvider->GetBoosterUsageSummary() : ARALevelDataAnalytics::BoosterUsage{});
    return analytics.AdditionalParamsForAnalytics(status);
}

engine::Task<void> ARAGameManager::PrepareView() {
    // Awaited first because the search below goes through the views it prepares.
    co_await GameManagerExtBase::PrepareView();
    auto* tutorial = Context ? Context->TryGetService<ARATutorialWidget>() : nullptr;
    if (!tutorial) co_return;
    // The board's placement widget puts the hand and the bubble; without one the steps stay off.
    ARAGameTutorialWidget* anchor = nullptr;
    // The first view that is a placement widget wins; later ones are ignored.
    for (const auto& view : Views())
        if (!anchor) anchor = dynamic_cast<ARAGameTutorialWidget*>(view.Get());
    // Its camera, safe area and viewed flags come from the scene, whose camera manager exists only now.
    tutorial->InitAbstract(*Context);
    // The anchor may be null here. The container goes in as a raw pointer, which gives the
    // tutorial no share in its ownership.
    tutorial->Setup(ModelContainer().get(), anchor);
}

void ARAGameManager::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    GameManagerExtBase::ConfigureLevelData(levelData, skipReward);
    // The cast shares ownership of the same level object. Data of another type gives null, so
    // callers of LevelData() must allow for it.
    _levelData = std::dynamic_pointer_cast<const ARALevelData>(levelData);
}

}  // namespace parlor::arrowsaway
