#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace parlor {
class CameraManager;
}

namespace parlor::liquidsort {

struct LiquidSortCameraGameWidgetParam {
    // World units the camera must show across.
    float Width = 0;
};

// Turns a wanted visible width into the board camera's orthographic half-height: the larger of
// the width and MinWidth + WidthOffset, over twice the aspect, never below a positive
// MinCameraSize. It can ease the camera to a new width.
class LiquidSortCameraGameWidget : public VTWidget<LiquidSortCameraGameWidgetParam> {
public:
    using Param = LiquidSortCameraGameWidgetParam;

    static constexpr float AnimationSeconds = 0.15f;

    struct Tuning {
        float MinWidth = 7.0f;
        float WidthOffset = 0.8f;
        float MinCameraSize = -1.0f;
    };

    void Setup(float width);
    static engine::Task<LiquidSortCameraGameWidget*> InstantiateSetupAsync(Prefab<LiquidSortCameraGameWidget> prefab,
                                                                           IPrefabFactoryService& factory, engine::Vector3 globalPosition,
                                                                           engine::GameObject* parent, float width);

    float CalculateCameraSizeForWidth(float width) const;
    void AnimateCameraTo(float horizontalCameraSize);
    float CameraSize() const { return _cameraSize; }
    float CameraAspectRatio() const { return _cameraAspectRatio; }
    bool IsAnimating() const { return _sizeTween.IsActive(); }

    // Without a scene camera manager (a test, the development scene), the camera drawn through.
    engine::Ref<engine::Camera> fallbackCamera;
    Tuning _cameraConfig;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    engine::Camera* BoardCamera() const;
    void RefreshCameraManager();

    CameraManager* _cameraManager = nullptr;
    float _cameraSize = 0;
    float _cameraAspectRatio = 1;
    engine::Tween _sizeTween;
};

}  // namespace parlor::liquidsort
