/*
 * Switches the game's canvas and two extra cameras between normal drawing and the tutorial's
 * layers. Init looks up the tutorial widget, so it has to run before ConfigureAsTutorial for the
 * tutorial's canvas and camera to be found.
 */
#include "Game/Minigames/TripleMatch/Managers/TRMCameraManager.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace parlor::triplematch {

TRMCameraManager::TRMCameraManager(engine::Camera& camera, const GameCameraConfig& config, engine::Camera* baseCamera,
                                   engine::Camera* highlightCamera, engine::Canvas* canvas)
    : CameraManager(camera, config, baseCamera, highlightCamera), _canvas(canvas) {}

void TRMCameraManager::Init(ContextBase& context) {
    CameraManager::Init(context);
    _tutorialWidget = context.TryGetService<ITutorialWidget>();
}

engine::Canvas* TRMCameraManager::TutorialCanvas() const {
    // The service is known by its interface, so the cast looks for the component behind it; a null
    // widget or one that is no component gives null, and the switch goes on without it.
    auto* component = dynamic_cast<engine::Component*>(_tutorialWidget);
    return component ? component->GetGameObject().GetComponent<engine::Canvas>() : nullptr;
}

engine::Camera* TRMCameraManager::TutorialCamera() const {
    engine::Canvas* canvas = TutorialCanvas();
    return canvas ? canvas->WorldCamera() : nullptr;
}

std::vector<engine::Camera*> TRMCameraManager::RenderStack() const {
    std::vector<engine::Camera*> stack;
    for (const auto& ref : _renderStack)
        if (engine::Camera* camera = ref.Get()) stack.push_back(camera);
    return stack;
}

void TRMCameraManager::RemoveFromStack(const engine::Camera* camera) {
    // Empty references are dropped along with the given camera.
    std::erase_if(_renderStack, [camera](const engine::Ref<engine::Camera>& ref) { return !ref || ref.Get() == camera; });
}

void TRMCameraManager::ConfigureAsTutorial(bool isTutorial) {
    // A repeated setting does nothing, so the canvas and cameras used are those found at the
    // moment of the change.
    if (isTutorial == _configuredAsTutorial) return;
    _configuredAsTutorial = isTutorial;
    engine::Camera* highlight = HighlightCamera();
    engine::Camera* tutorial = TutorialCamera();
    // The game's canvas goes behind the tutorial's, through the same camera one plane farther.
    if (engine::Canvas* game = _canvas.Get()) {
        if (isTutorial) {
            game->SetWorldCamera(tutorial);
            // With the tutorial's canvas at distance 10 the game's goes to 11.
            if (const engine::Canvas* canvas = TutorialCanvas()) game->SetPlaneDistance(canvas->PlaneDistance() + 1);
            game->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
        } else {
            game->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceOverlay);
        }
    }
    // The highlight camera comes first because the list order is the drawing order. Removing
    // before adding keeps a camera from being stacked twice.
    for (engine::Camera* camera : {highlight, tutorial}) {
        if (!camera) continue;
        RemoveFromStack(camera);
        if (isTutorial) _renderStack.emplace_back(camera);
        camera->GetGameObject().SetActive(isTutorial);
    }
}

}  // namespace parlor::triplematch
