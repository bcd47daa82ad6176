/*
 * Adds capture cat's parts to the shared level flow: each override of a base step runs the base
 * version first and then does its own work. Resolving services fetches the config, configuring the
 * level keeps a typed pointer to its data, and preparing the view ends by connecting the tutorial
 * to the board.
 */
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"

#include "Game/Minigames/CaptureCat/Analytics/CtcLevelDataAnalytics.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatGameTutorialWidget.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"

namespace parlor::capturecat {

void CaptureCatGameManager::ResolveServices() {
    GameManagerExtBase::ResolveServices();
    // Stays null when there is no context or no config is registered, so users of Config() must
    // check it.
    _config = Context ? Context->TryGetService<CaptureCatConfig>() : nullptr;
}

std::optional<AnalyticsParameters> CaptureCatGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    CtcLevelDataAnalytics analytics(ModelContainer());
    return analytics.AdditionalParamsForAnalytics(status);
}

engine::Task<void> CaptureCatGameManager::PrepareView() {
    // The base must finish first, because the tutorial set-up searches Views() for the board.
    co_await GameManagerExtBase::PrepareView();
    SetUpTutorial();
}

void CaptureCatGameManager::SetUpTutorial() {
    auto* tutorial = Context ? Context->TryGetService<CaptureCatTutorialWidget>() : nullptr;
    if (!tutorial) return;
    CtcBoardLayoutWidget* board = nullptr;
    CaptureCatGameTutorialWidget* anchor = nullptr;
    // Takes the first view of each type; either pointer stays null if no view matches.
    for (const auto& ref : Views()) {
        if (!board) board = dynamic_cast<CtcBoardLayoutWidget*>(ref.Get());
        if (!anchor) anchor = dynamic_cast<CaptureCatGameTutorialWidget*>(ref.Get());
    }
    if (anchor) anchor->Setup(board);
    // Dereferencing Context is fine here: a tutorial was found, so the context exists.
    tutorial->InitAbstract(*Context);
    tutorial->Setup(board, ModelContainer().get(), anchor);
    tutorial->TryActivateForcedOnboarding();
}

void CaptureCatGameManager::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    GameManagerExtBase::ConfigureLevelData(levelData, skipReward);
    // Level data of another type gives null here, and LevelData() then returns null.
    _levelData = std::dynamic_pointer_cast<const CaptureCatLevelData>(levelData);
}

}  // namespace parlor::capturecat
