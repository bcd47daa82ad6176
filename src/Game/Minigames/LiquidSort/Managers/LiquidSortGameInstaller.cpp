/*
 * Turns the references set on the scene into liquid sort's services and managers. The view config
 * is resolved first because the board camera's tuning comes from it. Missing pieces are tolerated:
 * a missing config is logged, and a missing camera just skips its own step.
 */
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameViewManager.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace parlor::liquidsort {

// Defined here because the header only forward-declares GameCameraConfig, and the unique_ptr
// member needs the complete type to delete it.
LiquidSortGameInstaller::LiquidSortGameInstaller() = default;
LiquidSortGameInstaller::~LiquidSortGameInstaller() = default;

void LiquidSortGameInstaller::CreateGameServices() {
    GameInstallerBaseExt::CreateGameServices();
    LiquidSortViewConfig* viewConfig = _config.Get();
    if (viewConfig) ServiceLocatorExtensions::RegisterAsSceneService<LiquidSortViewConfig>(*this, *viewConfig);
    else ELog::LogError("[LiquidSortGameInstaller] the scene names no liquid-sort view config");
    if (engine::Camera* camera = _cameraStatic.Get()) ServiceLocatorExtensions::RegisterAsSceneService<engine::Camera>(*this, *camera);

    // Without a view parent, the level's view goes under the installer's own object.
    engine::GameObject* viewParent = _viewParent.Get() ? _viewParent.Get() : &GetGameObject();
    AddViewManager(std::make_shared<LiquidSortGameViewManager>(_viewPrefab, *viewParent));

    if (engine::Camera* board = _cameraDynamic.Get()) {
        const GameCameraConfig* cameraConfig = viewConfig ? viewConfig->CameraConfig() : nullptr;
        if (!cameraConfig) {
            // The fallback is kept in a member, not a local, so it outlives this call, and it is
            // created only once.
            if (!_fallbackCameraConfig) _fallbackCameraConfig = std::make_unique<GameCameraConfig>();
            cameraConfig = _fallbackCameraConfig.get();
        }
        AddToInitList(std::make_shared<CameraManager>(*board, *cameraConfig, _cameraStatic.Get(), _cameraHighlightDynamic.Get()));
    }

    auto manager = std::make_shared<LiquidSortGameManager>();
    // A plain observing pointer; the shared pointer handed on below carries the ownership.
    _manager = manager.get();
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::liquidsort
