#pragma once

#include <memory>

#include "Game/Core/Installers/GameInstallerBaseExt.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfigReference.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameView.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace parlor {
class CameraManager;
class GameCameraConfig;
}  // namespace parlor

namespace parlor::capturecat {

class CaptureCatGameManager;

// Creates capture cat's scene services: the config and the board camera registered, then,
// initialised and activated in this order, the view manager, the camera's manager and the game
// manager.
class CaptureCatGameInstaller : public GameInstallerBaseExt<CaptureCatTutorialWidget> {
public:
    CaptureCatGameInstaller();
    ~CaptureCatGameInstaller() override;

    CaptureCatGameManager* Manager() const { return _manager; }

    CaptureCatConfigReference _config;
    Prefab<CaptureCatGameView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    engine::Ref<engine::Camera> _cameraBase;
    engine::Ref<engine::Camera> _cameraDynamic;
    engine::Ref<engine::Camera> _cameraHighlightDynamic;

protected:
    void CreateGameServices() override;

private:
    std::unique_ptr<GameCameraConfig> _fallbackCameraConfig;
    CaptureCatGameManager* _manager = nullptr;
};

}  // namespace parlor::capturecat
