/*
 * Connects the level data, the board model and the scene's managers to the hooks of the game
 * frame. ConfigureLevelData has to keep a level before CreateLevelModel can build from it, and the
 * model has to exist before PrepareView for the shelves to be filled. Once StartGame has opened
 * the board, the shelves manager reports finished moves back through OnShelvesStateUpdated.
 */
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameManager.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortBackgroundManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameViewManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortLevelDataAnalytics.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortShelvesManager.h"
#include "engine/async/Awaitables.h"

namespace parlor::closetsort {

void ClosetSortGameManager::ResolveServices() {
    GameManagerLegacyBase::ResolveServices();
    _shelvesManager = &Context->GetService<ClosetSortShelvesManager>();
    _cameraManager = &Context->GetService<CameraManager>();
    _closetSortViewManager = &Context->GetService<ClosetSortGameViewManager>();
    _backgroundManager = &Context->GetService<ClosetSortBackgroundManager>();
}

void ClosetSortGameManager::RegisterViewDependants() {
    GameManagerLegacyBase::RegisterViewDependants();
    // Lets the shelves manager release and retake its board view when the view changes;
    // ResolveServices must have set the pointer by now.
    AddViewDependant(*_shelvesManager);
}

void ClosetSortGameManager::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    GameManagerLegacyBase::ConfigureLevelData(levelData, skipReward);
    // The cast gives null for another game's level, which also drops a level kept earlier.
    _levelData = std::dynamic_pointer_cast<const ClosetSortLevelData>(levelData);
}

ILevelModel* ClosetSortGameManager::CreateLevelModel() {
    if (!_levelData) throw std::logic_error("ClosetSortGameManager: the level to play is not a closet-sort level");
    // The former board is destroyed here, while the shelves manager holds a plain pointer to its
    // model, so its Prepare must follow before the board is played.
    _levelModel = std::make_unique<ClosetSortLevelModel>(_levelData->Shelves);
    return _levelModel.get();
}

std::optional<AnalyticsParameters> ClosetSortGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    ClosetSortLevelDataAnalytics analytics;
    return analytics.AdditionalParamsForAnalytics(status);
}

engine::Task<void> ClosetSortGameManager::PrepareView() {
    if (_tutorialManager && _levelData) _tutorialManager->Prepare(*_levelData);
    // The camera goes first, as the backdrop is measured from its fitted size.
    _cameraManager->Prepare(ContentWidth);
    _backgroundManager->Prepare();
    if (_levelModel) _shelvesManager->Prepare(*_levelModel);
    co_await engine::Delay(PrepareViewSettleSeconds);
}

engine::Task<void> ClosetSortGameManager::StartGame() {
    _shelvesManager->Launch();
    co_await GameManagerLegacyBase::StartGame();
}

void ClosetSortGameManager::OnShelvesStateUpdated(float duration) { EvaluateWinLoseConditions(duration).Forget(); }

}  // namespace parlor::closetsort
