#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/ArrowsAway/Configs/ARACameraViewConfig.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace parlor {
class CameraManager;
class GameCameraConfig;
class IPrefabFactoryService;
class IUiManagerService;
class SafeAreaService;
}  // namespace parlor

namespace parlor::arrowsaway {

struct ARACameraWidgetParam {
    const GameCameraConfig* CameraConfig = nullptr;
    ARACameraViewConfig CameraViewConfig;
    // The grid's columns and rows, as world extents.
    float LevelWidth = 0;
    float LevelHeight = 0;
    // The HUD's bars, in canvas units.
    float HeaderHeight = 0;
    float FooterHeight = 0;
};

// Frames the orthographic game camera: the initial size shows the camera config's minimum width,
// the level size fits the grid between the HUD's bars and the safe area. Sizes are half the
// visible world height.
class ARACameraWidget : public VTWidget<ARACameraWidgetParam> {
public:
    using Param = ARACameraWidgetParam;
    static constexpr const char* TemplateKey = "ArrowsAway/Camera";
    // The opening zoom starts this much closer than the initial size.
    static constexpr float ZoomOutStartDivider = 1.8f;
    static constexpr float ZoomOutDuration = 35.0f / 60.0f;
    // The least share of the screen height counted as free between the bars.
    static constexpr float MinFreeHeightFraction = 0.1f;

    static engine::Task<ARACameraWidget*> InstantiateSetupAsync(Prefab<ARACameraWidget> prefab, IPrefabFactoryService& factory,
                                                                engine::Vector3 position, engine::GameObject* parent,
                                                                const GameCameraConfig* cameraConfig, ARACameraViewConfig cameraViewConfig,
                                                                float levelWidth, float levelHeight, float headerHeight, float footerHeight);

    void Setup(const GameCameraConfig* cameraConfig, ARACameraViewConfig cameraViewConfig, float levelWidth, float levelHeight,
               float headerHeight, float footerHeight);

    // max(MinWidth, width) / (2 × aspect), raised to a positive MinCameraSize; 5 without a config.
    float CalculateCameraSizeByWidth(float width) const;
    // Half the grid's height over the share of the screen left between the bars, that share
    // never below MinFreeHeightFraction.
    static float CalculateCameraSizeByHeight(float levelHeight, float screenHeight, float top, float bottom);
    float VerticalCameraSizeInitial() const;
    float HorizontalCameraSizeInitial() const { return VerticalCameraSizeInitial() * CameraAspectRatio(); }
    float VerticalCameraSizeForLevel() const;
    // The largest zoom-out: the larger of the initial size and the framed level size, each times
    // its zoom-out multiplier.
    float MaxCameraSize() const;
    float VerticalCameraSize() const;
    float HorizontalCameraSize() const { return VerticalCameraSize() * CameraAspectRatio(); }
    float CameraAspectRatio() const;
    engine::Vector3 CameraPosition() const;
    const ARACameraViewConfig& CameraViewConfig() const { return _cameraViewConfig; }

    // A new size at once, and the camera manager re-reads it; the current size changes nothing.
    void AnimateCameraTo(float newCameraSize);
    // From the initial size / 1.8, set at once, to the framed level size in 35 frames.
    engine::Tween AnimateZoomOut();
    // From the current size to the framed level size.
    engine::Tween FocusOnGameField(float returnAnimationDuration);

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    engine::Camera* GameCamera() const;
    engine::Tween TweenSizeTo(float target, float duration);

    CameraManager* _cameraManager = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    SafeAreaService* _safeAreaService = nullptr;
    const GameCameraConfig* _cameraConfig = nullptr;
    ARACameraViewConfig _cameraViewConfig;
};

}  // namespace parlor::arrowsaway
