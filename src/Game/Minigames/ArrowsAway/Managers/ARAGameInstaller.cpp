/*
 * Builds the arrows-away scene's services from the objects the scene names and queues the managers
 * for initialisation. An unset view parent is replaced by the installer's own object and an absent
 * camera config by a default one. Without a dynamic camera no camera manager is made.
 */
#include "Game/Minigames/ArrowsAway/Managers/ARAGameInstaller.h"

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameManager.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameViewManager.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace parlor::arrowsaway {

ARAGameInstaller::ARAGameInstaller() = default;
ARAGameInstaller::~ARAGameInstaller() = default;

void ARAGameInstaller::CreateGameServices() {
    GameInstallerBaseExt::CreateGameServices();
    ARAConfig* config = _config.Get();
    // With no config the error is logged and the set-up goes on, so code that looks the service up
    // cannot count on finding it.
    if (config) ServiceLocatorExtensions::RegisterAsSceneService<ARAConfig>(*this, *config);
    else ELog::LogError("[ARAGameInstaller] the scene names no arrows-away config");
    if (engine::Camera* camera = _cameraStatic.Get()) ServiceLocatorExtensions::RegisterAsSceneService<engine::Camera>(*this, *camera);

    engine::GameObject* viewParent = _viewParent.Get() ? _viewParent.Get() : &GetGameObject();
    AddViewManager(std::make_shared<ARAGameViewManager>(_viewPrefab, *viewParent));

    if (engine::Camera* game = _cameraDynamic.Get()) {
        const GameCameraConfig* cameraConfig = config ? config->CameraConfig() : nullptr;
        if (!cameraConfig) {
            // Kept in a member, not a local, so the default config outlives this call; one made
            // earlier is reused.
            if (!_fallbackCameraConfig) _fallbackCameraConfig = std::make_unique<GameCameraConfig>();
            cameraConfig = _fallbackCameraConfig.get();
        }
        AddToInitList<CameraManager>(std::make_shared<CameraManager>(*game, *cameraConfig, nullptr, nullptr));
    }

    // Queued last, after the view and camera managers, because its PrepareView relies on both.
    auto manager = std::make_shared<ARAGameManager>();
    // This raw pointer serves Manager() and owns nothing; it is valid only while a holder of the
    // shared pointer keeps the manager alive.
    _manager = manager.get();
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::arrowsaway
