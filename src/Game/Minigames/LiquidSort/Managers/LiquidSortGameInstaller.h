#pragma once

#include <memory>

#include "Game/Core/Installers/GameInstallerBaseExt.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameView.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfigReference.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace parlor {
class GameCameraConfig;
}

namespace parlor::liquidsort {

class LiquidSortGameManager;

// Creates liquid sort's scene services in their order: the view config, the static camera, the
// view manager, the board camera's manager and last the game manager.
class LiquidSortGameInstaller : public GameInstallerBaseExt<LiquidSortTutorialWidget> {
public:
    LiquidSortGameInstaller();
    ~LiquidSortGameInstaller() override;

    LiquidSortGameManager* Manager() const { return _manager; }

    LiquidSortViewConfigReference _config;
    Prefab<LiquidSortGameView> _viewPrefab;
    engine::Ref<engine::GameObject> _viewParent;
    // The fixed base camera, the board camera fitted to the bottles and the camera of highlighted
    // (tutorial and booster) content.
    engine::Ref<engine::Camera> _cameraStatic;
    engine::Ref<engine::Camera> _cameraDynamic;
    engine::Ref<engine::Camera> _cameraHighlightDynamic;

protected:
    void CreateGameServices() override;

private:
    // The board camera's tuning when the view config names none.
    std::unique_ptr<GameCameraConfig> _fallbackCameraConfig;
    LiquidSortGameManager* _manager = nullptr;
};

}  // namespace parlor::liquidsort
