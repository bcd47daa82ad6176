#pragma once

#include <vector>

#include "Game/Core/Camera/CameraManager.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace parlor {
class ContextBase;
class ITutorialWidget;
}  // namespace parlor

namespace parlor::triplematch {

// The field camera's manager: besides the fitting it switches the field into the tutorial's
// layered drawing, the highlight camera and then the tutorial's camera stacked on the field camera.
class TRMCameraManager : public CameraManager {
public:
    using CameraManager::CameraManager;
    TRMCameraManager(engine::Camera& camera, const GameCameraConfig& config, engine::Camera* baseCamera, engine::Camera* highlightCamera,
                     engine::Canvas* canvas);

    void Init(ContextBase& context) override;
    // Nothing when it is the current setting (false at first).
    void ConfigureAsTutorial(bool isTutorial);
    bool ConfiguredAsTutorial() const { return _configuredAsTutorial; }
    // The cameras stacked on the field camera, drawn after it in this order.
    std::vector<engine::Camera*> RenderStack() const;
    engine::Canvas* GameCanvas() const { return _canvas.Get(); }

private:
    engine::Canvas* TutorialCanvas() const;
    // The world camera of the tutorial widget's canvas, when the scene has a tutorial with one.
    engine::Camera* TutorialCamera() const;
    void RemoveFromStack(const engine::Camera* camera);

    engine::Ref<engine::Canvas> _canvas;
    bool _configuredAsTutorial = false;
    ITutorialWidget* _tutorialWidget = nullptr;
    std::vector<engine::Ref<engine::Camera>> _renderStack;
};

}  // namespace parlor::triplematch
