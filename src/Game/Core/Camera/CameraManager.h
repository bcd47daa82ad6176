#pragma once

#include <string_view>

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
}

namespace parlor {

class GameCameraConfig;

// Fits the orthographic board camera to the board's width: size = (offset + max(minWidth, w)) /
// (2 × aspect), never below a positive minimum size. An optional highlight camera draws the
// highlighted board objects with the board camera's size and position.
class CameraManager : public ManagerBase {
public:
    struct Constants {
        static constexpr std::string_view DefaultLayer = "Default";
        static constexpr std::string_view HighlightLayer = "GameHighlighted";
    };

    CameraManager(engine::Camera& camera, float minWidth, float widthOffset, float minCameraSize);
    CameraManager(engine::Camera& camera, const GameCameraConfig& config, engine::Camera* baseCamera,
                  engine::Camera* highlightCamera);

    // A phone-tablet aspect band (above 0.65, below 0.76) counts the offset five times.
    static float CalculateWidthOffset(const engine::Camera& camera, float offset);

    void Prepare(float width);
    void PrepareBestFit(float width, float height);
    // PrepareBestFit for the width, tall enough that world y from contentBottom to contentTop
    // stands between the HUD's bars: topUnits and bottomUnits of a canvas that is 1080 units
    // across, at the top and the bottom of the screen.
    void PrepareBetweenBars(float width, float contentTop, float contentBottom, float topUnits, float bottomUnits);
    // The orthographic half-height that does so, for a camera at y 0; 0 when no screen is left.
    static float HalfHeightBetweenBars(float aspect, float contentTop, float contentBottom, float topUnits, float bottomUnits);
    // With the stored aspect; changes nothing.
    float CalculateCameraSizeForWidth(float width) const;
    // Eases the camera there over 0.15 s; CameraSize stays until RefreshCachedValues.
    void AnimateTo(float width);
    void RefreshCachedValues();
    void EnableHighlightCamera(bool enabled);

    engine::Camera* Camera() const { return _camera.Get(); }
    engine::Camera* HighlightCamera() const { return _highlightCamera.Get(); }
    float CameraSize() const { return _cameraSize; }
    float CameraAspectRatio() const { return _cameraAspectRatio; }
    float CameraWidth() const { return _cameraSize * 2 * _cameraAspectRatio; }
    float CameraHeight() const { return _cameraSize * 2; }
    float WidthOffset() const { return _widthOffset; }

    // The camera's screen width over its height; 1 without a height.
    static float Aspect(const engine::Camera& camera);

private:
    float SizeFor(float width, float aspect) const;
    float ClampToMinimum(float size) const;
    void SyncHighlightCamera(float size);

    float _minWidth = 7.0f;
    float _widthOffset = 0.8f;
    float _minCameraSize = -1.0f;
    engine::Ref<engine::Camera> _baseCamera;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Camera> _highlightCamera;
    float _cameraSize = 0;
    float _cameraAspectRatio = 0;
    engine::Tween _sizeTween;
};

}  // namespace parlor
