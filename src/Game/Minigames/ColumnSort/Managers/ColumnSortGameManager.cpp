/*
 * Drives one level from its record to a playable board. ConfigureLevelData stores the record,
 * CreateLevelModel builds the model from it, PrepareView passes that model to the other managers,
 * and StartGame opens the board to taps. The steps depend on that order, since PrepareView
 * dereferences the model unchecked. This class owns the model, while the rods and undo managers
 * keep plain pointers to it. After each move the rods manager calls back through
 * OnRodsStateUpdated.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortColorVariantApplier.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortBackgroundManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortExtraRodManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortFrameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortLevelDataAnalytics.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortUndoManager.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::columnsort {

void ColumnSortGameManager::ResolveServices() {
    GameManagerLegacyBase::ResolveServices();
    // Services fetched with GetService are used below without null checks. Those fetched with
    // TryGetService may be null, and each use tests for that.
    _rodsManager = &Context->GetService<ColumnSortRodsManager>();
    _extraRodManager = &Context->GetService<ColumnSortExtraRodManager>();
    _undoManager = &Context->GetService<ColumnSortUndoManager>();
    _layoutConfig = Context->TryGetService<ColumnSortLayoutConfig>();
    _cameraManager = &Context->GetService<CameraManager>();
    _backgroundManager = Context->TryGetService<ColumnSortBackgroundManager>();
    _frameManager = Context->TryGetService<ColumnSortFrameManager>();
    _seedColorVariantDataProvider = Context->TryGetService<SeedColorVariantDataProvider>();
}

void ColumnSortGameManager::RegisterViewDependants() {
    GameManagerLegacyBase::RegisterViewDependants();
    AddViewDependant(*_rodsManager);
    AddViewDependant(*_extraRodManager);
    AddViewDependant(*_undoManager);
}

void ColumnSortGameManager::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    GameManagerLegacyBase::ConfigureLevelData(levelData, skipReward);
    // A record of another type casts to null, and the level is then treated like one with no
    // record: an empty board with zero rods.
    _levelData = std::dynamic_pointer_cast<const ColumnSortLevelData>(levelData);
}

ILevelModel* ColumnSortGameManager::CreateLevelModel() {
    if (!_levelData) {
        // An empty model rather than null, so PrepareView can still dereference it.
        _levelModel = std::make_unique<ColumnSortLevelModel>(std::vector<RodData>{});
        return _levelModel.get();
    }
    // Assigning here destroys the previous launch's model, so PrepareView has to follow and give
    // the managers the new address.
    _levelModel = std::make_unique<ColumnSortLevelModel>(ColumnSortLevelModel::CreateForLevel(*_levelData, true));
    // Runs before any view is prepared from the model, so the board is built with its final
    // colours.
    ApplyColorVariant();
    return _levelModel.get();
}

void ColumnSortGameManager::ApplyColorVariant() {
    // Recolouring is optional: if anything it needs is absent, the level keeps the colours of its
    // record.
    if (!_levelData || !_levelModel || !_seedColorVariantDataProvider || !_modelContainerService) return;
    auto meta = _modelContainerService->GetContainer<GameMetaModelContainer>();
    if (!meta) return;
    const LevelProgressionSequenceModel* progression = meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSort);
    if (!progression) return;
    // The stored index is passed on plus one, so index 0 goes in as level 1.
    SeedColorVariantApplication::Level level{MiniGameType::ColumnSort, _levelData->LevelGuid(), progression->CurrentLevelIndex + 1,
                                             progression->AttemptCount, _levelData->ServedLayoutCount()};
    // The game records the variant in the save itself, as the variant rules ask.
    ColumnSortColorVariantApplier::ApplyVariant(*_levelModel, level, *_seedColorVariantDataProvider, meta->SeedColorVariantModel);
}

engine::Task<void> ColumnSortGameManager::PrepareView() {
    if (_tutorialManager && _levelData) _tutorialManager->Prepare(*_levelData);
    const int rodCount = _levelData ? static_cast<int>(_levelData->Rods.size()) : 0;
    // With no layout config at all, the layout is generated from the rod count alone and the
    // record's LayoutId plays no part.
    PlatformLayoutConfig layout = _layoutConfig ? _layoutConfig->GetLayout(rodCount, _levelData ? _levelData->LayoutId : "")
                                                : PlatformLayoutConfig::Generate(rodCount);
    // The board camera comes first, because the frame manager reads its size and gives up while
    // that is zero or less.
    _cameraManager->Prepare(layout._cameraSize);
    if (_backgroundManager) _backgroundManager->Prepare();
    if (_frameManager) _frameManager->Prepare();
    _extraRodManager->Prepare(*_levelModel);
    _undoManager->Prepare(*_levelModel);
    _undoManager->ClearHistory();
    // Last, because the layout is moved away here and its camera size is needed above. Waiting on
    // it means the view counts as prepared only when the board's own set-up has finished.
    co_await _rodsManager->Prepare(*_levelModel, std::move(layout));
}

engine::Task<void> ColumnSortGameManager::StartGame() {
    // Taps are connected before the base start is awaited, so they do not depend on when that task
    // ends.
    _rodsManager->Launch();
    co_await GameManagerLegacyBase::StartGame();
}

std::optional<AnalyticsParameters> ColumnSortGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    // Before a model exists there is nothing to count, so no extra parameters are given.
    if (!_levelModel) return std::nullopt;
    ColumnSortLevelDataAnalytics analytics(*_levelModel);
    return analytics.AdditionalParamsForAnalytics(status);
}

// The task is detached, so the move that triggered it returns at once and the check runs on its
// own after the delay.
void ColumnSortGameManager::OnRodsStateUpdated(float duration) { EvaluateWinLoseConditions(duration).Forget(); }

}  // namespace parlor::columnsort
