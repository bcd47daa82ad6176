/*
 * Wires up a capture-cat scene from the references set on the installer. It registers the config
 * and board camera as scene services, then adds the managers to the base's lists, with the game
 * manager last. A missing config is logged and set-up goes on; a missing board camera means that
 * neither the camera service nor the camera manager is created.
 */
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameViewManager.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"

namespace parlor::capturecat {

CaptureCatGameInstaller::CaptureCatGameInstaller() = default;
CaptureCatGameInstaller::~CaptureCatGameInstaller() = default;

void CaptureCatGameInstaller::CreateGameServices() {
    GameInstallerBaseExt::CreateGameServices();
    CaptureCatConfig* config = _config.Get();
    if (config) ServiceLocatorExtensions::RegisterAsSceneService<CaptureCatConfig>(*this, *config);
    else ELog::LogError("[CaptureCatGameInstaller] the scene names no capture-cat config");
    if (engine::Camera* camera = _cameraDynamic.Get()) ServiceLocatorExtensions::RegisterAsSceneService<engine::Camera>(*this, *camera);

    // Without an assigned parent the view goes under the installer's own object.
    engine::GameObject* viewParent = _viewParent.Get() ? _viewParent.Get() : &GetGameObject();
    AddViewManager(std::make_shared<CaptureCatGameViewManager>(_viewPrefab, *viewParent));

    if (engine::Camera* board = _cameraDynamic.Get()) {
        const GameCameraConfig* cameraConfig = config ? config->CameraConfig() : nullptr;
        if (!cameraConfig) {
            // The installer owns the fallback and builds it only once, so a repeated call reuses
            // the same object.
            if (!_fallbackCameraConfig) _fallbackCameraConfig = std::make_unique<GameCameraConfig>();
            cameraConfig = _fallbackCameraConfig.get();
        }
        AddToInitList<CameraManager>(std::make_shared<CameraManager>(*board, *cameraConfig, _cameraBase.Get(), _cameraHighlightDynamic.Get()));
    }

    auto manager = std::make_shared<CaptureCatGameManager>();
    // A plain observer for Manager(); the shared pointer handed to the base below carries the
    // ownership.
    _manager = manager.get();
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::capturecat
