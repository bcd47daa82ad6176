/*
 * Registers the objects the scene supplies, builds the remaining services from them and queues the
 * managers. The config is resolved first because the field camera and the camera manager take
 * values from it. An absent camera or physics reference skips the services that need it, while the
 * field camera, the view manager and the game manager are made regardless.
 */
#include "Game/Minigames/TripleMatch/Managers/TRMGameInstaller.h"

#include "Game/Core/Camera/GameCameraConfig.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Managers/TRMCameraManager.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameManager.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameViewManager.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMPhysicsItemCaster.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace parlor::triplematch {

// Defined here, where GameCameraConfig is a complete type: the header only declares it, and
// destroying the unique_ptr member needs the full definition.
TRMGameInstaller::TRMGameInstaller() = default;
TRMGameInstaller::~TRMGameInstaller() = default;

void TRMGameInstaller::CreateGameServices() {
    GameInstallerBaseExt::CreateGameServices();
    // The touch widget asks the level tutorial which items may be taken and reports releases.
    if (TRMTutorialWidget* tutorial = _tutorialWidget.Get())
        ServiceLocatorExtensions::RegisterAsSceneService<ITRMTouchTutorial>(*this, *tutorial);
    // May be null; the set-up then goes on with the fallback values below.
    TRMConfig* config = _config.Get();
    if (config) ServiceLocatorExtensions::RegisterAsSceneService<TRMConfig>(*this, *config);
    else ELog::LogError("[TRMGameInstaller] the scene names no triple-match config");
    if (engine::Camera* camera = _cameraStatic.Get()) ServiceLocatorExtensions::RegisterAsSceneService<engine::Camera>(*this, *camera);
    if (engine::PhysicsSimulation* physics = _physics.Get()) {
        ServiceLocatorExtensions::RegisterAsSceneService<engine::PhysicsSimulation>(*this, *physics);
        // Taps find items by the bodies the items track with it.
        _caster = std::make_shared<TRMPhysicsItemCaster>(physics->World());
        // One caster under two types, so a lookup by class and one by interface reach the same
        // object.
        ServiceLocatorExtensions::RegisterAsSceneService<TRMPhysicsItemCaster>(*this, _caster);
        ServiceLocatorExtensions::RegisterAsSceneService<ITRMItemCaster>(*this, _caster);
    }
    // The one camera the field, the tray and the taps are seen through; the game widget fits its
    // size with the flat field camera's.
    engine::Camera* dynamic = _cameraDynamic.Get();
    // The stand-by size gives 1080 / 1920 = 0.5625, the same ratio as the 9:16 used below when the
    // height is not above 0.
    const engine::Vector2 screen = dynamic ? dynamic->ScreenSize() : engine::Vector2{1080, 1920};
    // The size comes from the scene's camera, else from the config, else it is 1; the height test
    // also keeps the division from a zero divisor.
    _fieldCamera = std::make_shared<TRMFieldCamera>(TRMFieldCamera::LookingAtOrigin(
        config ? config->CameraRotationOx() : 65, dynamic ? dynamic->OrthographicSize() : (config ? config->OrthoSize() : 1),
        screen.y > 0 ? screen.x / screen.y : 9.0f / 16.0f));
    ServiceLocatorExtensions::RegisterAsSceneService<TRMFieldCamera>(*this, _fieldCamera);

    // Without a named parent the view goes under the installer's own object.
    engine::GameObject* viewParent = _viewParent.Get() ? _viewParent.Get() : &GetGameObject();
    AddViewManager(std::make_shared<TRMGameViewManager>(_viewPrefab, *viewParent));

    if (engine::Camera* field = _cameraDynamic.Get()) {
        const GameCameraConfig* cameraConfig = config ? config->CameraConfig() : nullptr;
        if (!cameraConfig) {
            // The installer owns the fallback, and a later call reuses it.
            if (!_fallbackCameraConfig) _fallbackCameraConfig = std::make_unique<GameCameraConfig>();
            cameraConfig = _fallbackCameraConfig.get();
        }
        auto cameras = std::make_shared<TRMCameraManager>(*field, *cameraConfig, field, _cameraHighlightDynamic.Get(), _canvas.Get());
        // A plain pointer for Cameras(), which stays null when the scene names no field camera.
        _cameraManager = cameras.get();
        ServiceLocatorExtensions::RegisterAsSceneService<TRMCameraManager>(*this, *cameras);
        AddToInitList<CameraManager>(cameras);
    }

    // The same object goes to the init list and to SetGameManager, and it is queued after the
    // managers above.
    auto manager = std::make_shared<TRMGameManager>();
    _manager = manager.get();
    AddToInitList(manager);
    SetGameManager(manager);
}

}  // namespace parlor::triplematch
