#pragma once

#include <memory>

#include "Game/Core/Installers/GameInstallerBaseExt.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfigReference.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameView.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace parlor {
class GameCameraConfig;
}  // namespace parlor

namespace parlor::arrowsaway {

class ARAGameManager;

// Creates arrows away's scene services: the config and the fixed camera registered, then,
// initialised and activated in this order, the view manager, the game camera's manager and the
// game manager.
class ARAGameInstaller : public GameInstallerBaseExt<ARATutorialWidget> {
public:
    ARAGameInstaller();
    ~ARAGameInstaller() override;

    ARAGameManager* Manager() const { return _manager; }

    ARAConfigReference _config;
    Prefab<ARAGameView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    engine::Ref<engine::Camera> _cameraStatic;
    engine::Ref<engine::Camera> _cameraDynamic;

protected:
    void CreateGameServices() override;

private:
    std::unique_ptr<GameCameraConfig> _fallbackCameraConfig;
    ARAGameManager* _manager = nullptr;
};

}  // namespace parlor::arrowsaway
