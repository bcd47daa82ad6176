/*
 * Applies the extra-rod booster by changing the level model first and then letting the rods
 * manager and camera follow. Init fetches those two services, and the model is handed in
 * separately through Prepare or SetLevelModel; until then the booster cannot be applied.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortExtraRodManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"

namespace parlor::columnsort {

ColumnSortExtraRodManager::ColumnSortExtraRodManager() : _boosterConfig(BoosterConfigConstants::Booster_ExtraSpace) {}

void ColumnSortExtraRodManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _rodsManager = context.TryGetService<ColumnSortRodsManager>();
    _cameraManager = context.TryGetService<CameraManager>();
}

bool ColumnSortExtraRodManager::CanApply() { return CanApplyNow(); }

bool ColumnSortExtraRodManager::CanApplyNow() const { return _levelModel && _levelModel->CanAddExtraRod(); }

engine::Task<void> ColumnSortExtraRodManager::ApplyAsync() {
    if (!CanApplyNow()) return engine::Task<void>::CompletedTask();
    int rodIndex = 0, extraRodIndex = 0;
    RodDataModel rod;
    // The model assigns both indices and the rod's data, which the view needs, so a refusal here
    // leaves rods and camera untouched.
    if (!_levelModel->TryAddExtraRod(rodIndex, extraRodIndex, rod)) return engine::Task<void>::CompletedTask();
    // Zero means no new size: without a rods manager it stays so and the camera keeps its view.
    float cameraSize = 0;
    if (_rodsManager) _rodsManager->AddExtraRod(rodIndex, extraRodIndex, rod, cameraSize);
    if (_cameraManager && cameraSize > 0) _cameraManager->AnimateTo(cameraSize);
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor::columnsort
