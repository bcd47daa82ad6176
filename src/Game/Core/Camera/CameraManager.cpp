/*
 * Each fit goes through PrepareBestFit, which stores the size and aspect it worked out and writes
 * the size to both cameras. Prepare and PrepareBetweenBars only turn their arguments into a width
 * and height for it. CalculateCameraSizeForWidth and AnimateTo divide by the stored aspect, which
 * starts at 0, so a fit or RefreshCachedValues has to come first. The cameras are held as
 * references that are looked up on each call, and a missing board camera turns these calls into
 * no-ops.
 */
#include "Game/Core/Camera/CameraManager.h"

#include <algorithm>

#include "Game/Core/Camera/GameCameraConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace parlor {

// Leaves the base and highlight cameras empty, so SyncHighlightCamera and EnableHighlightCamera do
// nothing for a manager built this way.
CameraManager::CameraManager(engine::Camera& camera, float minWidth, float widthOffset, float minCameraSize)
    : _minWidth(minWidth),
      _widthOffset(CalculateWidthOffset(camera, widthOffset)),
      _minCameraSize(minCameraSize),
      _camera(&camera) {}

CameraManager::CameraManager(engine::Camera& camera, const GameCameraConfig& config, engine::Camera* baseCamera,
                             engine::Camera* highlightCamera)
    : _minWidth(config.MinWidth),
      _widthOffset(CalculateWidthOffset(camera, config.WidthOffset)),
      _minCameraSize(config.MinCameraSize),
      _baseCamera(baseCamera),
      _camera(&camera),
      _highlightCamera(highlightCamera) {}

float CameraManager::Aspect(const engine::Camera& camera) {
    const engine::Vector2 screen = camera.ScreenSize();
    return screen.y > 0 ? screen.x / screen.y : 1.0f;
}

// Both bounds are exclusive: a 3:4 screen (0.75) turns an offset of 0.8 into 4, while 9:16
// (0.5625) keeps 0.8. The constructors call this once, so a later change of screen shape does not
// change the stored offset.
float CameraManager::CalculateWidthOffset(const engine::Camera& camera, float offset) {
    const float aspect = Aspect(camera);
    return aspect > 0.65f && aspect < 0.76f ? 5 * offset : offset;
}

// An orthographic size is half the visible height, hence the 2. With offset 0.8, minimum width 7,
// width 6 and aspect 0.5 the result is (0.8 + 7) / 1 = 7.8.
float CameraManager::SizeFor(float width, float aspect) const {
    return (_widthOffset + std::max(_minWidth, width)) / (2 * aspect);
}

float CameraManager::ClampToMinimum(float size) const {
    return _minCameraSize > 0 && size < _minCameraSize ? _minCameraSize : size;
}

void CameraManager::Prepare(float width) { PrepareBestFit(width, 0); }

void CameraManager::PrepareBestFit(float width, float height) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const float aspect = Aspect(*camera);
    // The larger need wins, so width and height both fit; the minimum is applied last and can only
    // enlarge the view.
    const float size = ClampToMinimum(std::max(SizeFor(width, aspect), height / 2));
    _cameraSize = size;
    _cameraAspectRatio = aspect;
    camera->SetOrthographicSize(size);
    SyncHighlightCamera(size);
}

// Example: aspect 0.5 gives a canvas 2160 tall. A top bar of 216 leaves 0.8 of the upper half and
// a bottom bar of 540 leaves 0.5 of the lower half. Content from -3 to 4 then needs max(4 / 0.8, 3
// / 0.5) = 6.
float CameraManager::HalfHeightBetweenBars(float aspect, float contentTop, float contentBottom, float topUnits, float bottomUnits) {
    if (aspect <= 0) return 0;
    // A canvas that keeps its width is 1080 / aspect units tall; each bar takes its share of the
    // camera's 2 h.
    constexpr float CanvasWidth = 1080;
    const float height = CanvasWidth / aspect;
    const float freeAbove = 1 - 2 * std::max(topUnits, 0.0f) / height, freeBelow = 1 - 2 * std::max(bottomUnits, 0.0f) / height;
    // A bar that reaches the middle of the screen would make the divisor zero or negative. The 0
    // returned instead lets the width alone decide the size in PrepareBetweenBars.
    if (freeAbove <= 0 || freeBelow <= 0) return 0;
    return std::max({0.0f, contentTop / freeAbove, -contentBottom / freeBelow});
}

void CameraManager::PrepareBetweenBars(float width, float contentTop, float contentBottom, float topUnits, float bottomUnits) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const float y = camera->GetGameObject().GetTransform().Position().y;
    // The content edges are taken relative to the camera's y, since the formula measures from the
    // screen's centre. The half-height is doubled because PrepareBestFit halves its height again.
    PrepareBestFit(width, 2 * HalfHeightBetweenBars(Aspect(*camera), contentTop - y, contentBottom - y, topUnits, bottomUnits));
}

float CameraManager::CalculateCameraSizeForWidth(float width) const {
    return ClampToMinimum(SizeFor(width, _cameraAspectRatio));
}

void CameraManager::AnimateTo(float width) {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const float target = CalculateCameraSizeForWidth(width);
    if (target == _cameraSize) return;
    // The previous tween has to stop first, or two tweens would write the camera's size at the
    // same time.
    _sizeTween.Kill();
    engine::Ref<engine::Camera> ref(camera);
    // The callbacks hold their own reference and test it on each call, since the camera may be
    // destroyed while the tween runs.
    _sizeTween = engine::Tweens::To([ref] { return ref ? ref->OrthographicSize() : 0.0f; },
                                    [ref](float size) {
                                        if (ref) ref->SetOrthographicSize(size);
                                    },
                                    target, 0.15f)
                     .SetEase(engine::Ease::OutSine)
                     .SetLink(camera->GetGameObject());
    if (engine::Camera* highlight = _highlightCamera.Get()) highlight->SetOrthographicSize(target);
}

// Reads the camera instead of setting it, so a size reached by AnimateTo becomes the stored one.
void CameraManager::RefreshCachedValues() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    _cameraAspectRatio = Aspect(*camera);
    _cameraSize = camera->OrthographicSize();
    SyncHighlightCamera(_cameraSize);
}

void CameraManager::SyncHighlightCamera(float size) {
    engine::Camera* highlight = _highlightCamera.Get();
    engine::Camera* camera = _camera.Get();
    if (!highlight || !camera) return;
    highlight->SetOrthographicSize(size);
    highlight->GetGameObject().GetTransform().SetPosition(camera->GetGameObject().GetTransform().Position());
}

void CameraManager::EnableHighlightCamera(bool enabled) {
    // The engine has no camera stacks: the highlight camera draws while its object is active.
    engine::Camera* highlight = _highlightCamera.Get();
    // The base camera is only tested for presence here; without one the highlight camera's object
    // keeps its active state.
    if (!highlight || !_baseCamera) return;
    highlight->GetGameObject().SetActive(enabled);
}

}  // namespace parlor
