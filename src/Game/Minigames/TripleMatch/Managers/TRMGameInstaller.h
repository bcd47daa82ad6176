#pragma once

#include <memory>

#include "Game/Core/Installers/GameInstallerBaseExt.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfigReference.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameView.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class PhysicsSimulation;
}  // namespace engine

namespace parlor {
class GameCameraConfig;
}

namespace parlor::triplematch {

class TRMCameraManager;
class TRMFieldCamera;
class TRMPhysicsItemCaster;
class TRMGameManager;

// Creates triple match's scene services: the config, the static camera, the field's physics,
// then, initialised and activated in this order, the view manager, the field camera's manager
// and the game manager.
class TRMGameInstaller : public GameInstallerBaseExt<TRMTutorialWidget> {
public:
    TRMGameInstaller();
    ~TRMGameInstaller() override;

    TRMGameManager* Manager() const { return _manager; }
    TRMCameraManager* Cameras() const { return _cameraManager; }

    TRMConfigReference _config;
    Prefab<TRMGameView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    engine::Ref<engine::Camera> _cameraStatic;
    engine::Ref<engine::Camera> _cameraDynamic;
    engine::Ref<engine::Camera> _cameraHighlightDynamic;
    engine::Ref<engine::Canvas> _canvas;
    // The scene's physics world, stepped with the frames.
    engine::Ref<engine::PhysicsSimulation> _physics;

protected:
    void CreateGameServices() override;

private:
    std::unique_ptr<GameCameraConfig> _fallbackCameraConfig;
    TRMGameManager* _manager = nullptr;
    TRMCameraManager* _cameraManager = nullptr;
    std::shared_ptr<TRMPhysicsItemCaster> _caster;
    std::shared_ptr<TRMFieldCamera> _fieldCamera;
};

}  // namespace parlor::triplematch
