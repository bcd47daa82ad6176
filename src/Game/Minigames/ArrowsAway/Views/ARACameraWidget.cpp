/*
 * Works out the orthographic size that shows a level and applies it to the camera manager's
 * camera. Setup stores the parameters, and OnParamsChanged takes over the configs and sets a first
 * size from the minimum width. The size for a level is the larger of a fit by width and a fit by
 * height, which leaves room for the HUD's bars and the safe area. The opening zoom and the return
 * to the field aim at that size with padding, and the zoom-out limit builds on it too. Init must
 * come before Setup, or there is no camera to size.
 */
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Camera/GameCameraConfig.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace parlor::arrowsaway {

engine::Task<ARACameraWidget*> ARACameraWidget::InstantiateSetupAsync(Prefab<ARACameraWidget> prefab, IPrefabFactoryService& factory,
                                                                      engine::Vector3 position, engine::GameObject* parent,
                                                                      const GameCameraConfig* cameraConfig,
                                                                      ARACameraViewConfig cameraViewConfig, float levelWidth,
                                                                      float levelHeight, float headerHeight, float footerHeight) {
    // The callback copies its arguments, so it can run after this call has returned. The camera
    // config is copied as a pointer only and must outlive the widget.
    return factory.InstantiateSetupAsync<ARACameraWidget>(std::move(prefab), position, parent, [=](ARACameraWidget& widget) {
        widget.Setup(cameraConfig, cameraViewConfig, levelWidth, levelHeight, headerHeight, footerHeight);
    });
}

void ARACameraWidget::Init(ContextBase& context) {
    _cameraManager = &context.GetService<CameraManager>();
    // Without a screen stack or safe area (a bare test scene) the canvas is the reference one.
    _uiManagerService = context.TryGetService<IUiManagerService>();
    _safeAreaService = context.TryGetService<SafeAreaService>();
}

void ARACameraWidget::Setup(const GameCameraConfig* cameraConfig, ARACameraViewConfig cameraViewConfig, float levelWidth, float levelHeight,
                            float headerHeight, float footerHeight) {
    SetParams(std::make_shared<Param>(Param{cameraConfig, cameraViewConfig, levelWidth, levelHeight, headerHeight, footerHeight}));
}

void ARACameraWidget::OnParamsChanged() {
    const Param* p = Params().get();
    if (!p) return;
    // Stored before the size is worked out, because the calculation reads these fields and not the
    // parameters.
    _cameraConfig = p->CameraConfig;
    _cameraViewConfig = p->CameraViewConfig;
    engine::Camera* camera = GameCamera();
    if (!camera) return;
    camera->SetOrthographicSize(CalculateCameraSizeByWidth(_cameraConfig ? _cameraConfig->MinWidth : 0));
    // The manager caches values that depend on the size. It can't be null here, since the camera
    // was reached through it.
    _cameraManager->RefreshCachedValues();
}

engine::Camera* ARACameraWidget::GameCamera() const { return _cameraManager ? _cameraManager->Camera() : nullptr; }

float ARACameraWidget::CameraAspectRatio() const {
    const engine::Camera* camera = GameCamera();
    const float aspect = camera ? CameraManager::Aspect(*camera) : 1.0f;
    // A window without a width yet would divide the width term by nothing.
    return aspect > 0 ? aspect : 1.0f;
}

// Orthographic size is half the visible height, so the visible width is 2 * size * aspect. A width
// of 9 at aspect 0.5 needs 9 / (2 * 0.5) = 9. Narrower levels are treated as MinWidth wide, and a
// positive MinCameraSize is the floor.
float ARACameraWidget::CalculateCameraSizeByWidth(float width) const {
    if (!_cameraConfig) return 5;
    const float size = std::max(_cameraConfig->MinWidth, width) / (2 * CameraAspectRatio());
    return _cameraConfig->MinCameraSize > 0 && size < _cameraConfig->MinCameraSize ? _cameraConfig->MinCameraSize : size;
}

// Scales half the level's height up by the share of the screen left free. Height 10 on a screen of
// 2000 with bars of 300 and 200 leaves 0.75, so the size is 5 / 0.75, about 6.67.
float ARACameraWidget::CalculateCameraSizeByHeight(float levelHeight, float screenHeight, float top, float bottom) {
    // Bars and insets that take the whole screen would divide by nothing or turn the size over.
    float free = screenHeight > 0 ? 1 - top / screenHeight - bottom / screenHeight : 0;
    // Written as a negated comparison so that a NaN is replaced as well as a share that is too
    // small.
    if (!(free >= MinFreeHeightFraction)) free = MinFreeHeightFraction;
    return levelHeight * 0.5f / free;
}

float ARACameraWidget::VerticalCameraSizeInitial() const { return CalculateCameraSizeByWidth(_cameraConfig ? _cameraConfig->MinWidth : 0); }

float ARACameraWidget::VerticalCameraSizeForLevel() const {
    const Param* p = Params().get();
    if (!p) return VerticalCameraSizeInitial();
    const float byWidth = CalculateCameraSizeByWidth(p->LevelWidth);
    const float h = _uiManagerService ? _uiManagerService->ScreenSize().y : SafeAreaService::CanvasResolution.y;
    // The absolute value makes an inset add to the bar whatever its sign. Insets and bars must be
    // in the same units as the screen height they are divided by.
    const float top = (_safeAreaService ? std::abs(_safeAreaService->OffsetMax().y) : 0) + p->HeaderHeight;
    const float bottom = (_safeAreaService ? std::abs(_safeAreaService->OffsetMin().y) : 0) + p->FooterHeight;
    // The larger size wins, so the level fits in both directions and has spare room in one.
    return std::max(byWidth, CalculateCameraSizeByHeight(p->LevelHeight, h, top, bottom));
}

// The outer limit for zooming out. With sizes 8 and 12 and multipliers 1.5 and 1.1, the candidates
// are 12 and 13.2, so the limit is 13.2 and a big level can still be seen whole.
float ARACameraWidget::MaxCameraSize() const {
    return std::max(VerticalCameraSizeInitial() * _cameraViewConfig.MaxZoomMultiplier(),
                    VerticalCameraSizeForLevel() * _cameraViewConfig.MaxZoomOutPaddingMultiplier());
}

float ARACameraWidget::VerticalCameraSize() const {
    const engine::Camera* camera = GameCamera();
    return camera ? camera->OrthographicSize() : 0;
}

engine::Vector3 ARACameraWidget::CameraPosition() const {
    const engine::Camera* camera = GameCamera();
    return camera ? camera->GetGameObject().GetTransform().Position() : engine::Vector3{};
}

void ARACameraWidget::AnimateCameraTo(float newCameraSize) {
    engine::Camera* camera = GameCamera();
    // Despite the name the size is set at once, with no tween; an equal size skips the cache
    // refresh.
    if (!camera || camera->OrthographicSize() == newCameraSize) return;
    camera->SetOrthographicSize(newCameraSize);
    _cameraManager->RefreshCachedValues();
}

engine::Tween ARACameraWidget::TweenSizeTo(float target, float duration) {
    engine::Camera* camera = GameCamera();
    if (!camera) return {};
    // The tween may run on after the camera has gone: the getter then yields 0 and the setter does
    // nothing.
    engine::Ref<engine::Camera> ref(camera);
    return engine::Tweens::To([ref] { return ref ? ref->OrthographicSize() : 0.0f; },
                              [ref](float size) {
                                  if (ref) ref->SetOrthographicSize(size);
                              },
                              target, duration)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(GetGameObject());
}

engine::Tween ARACameraWidget::AnimateZoomOut() {
    // Set before the tween is made, so the zoom starts from this closer view and not from the size
    // left by OnParamsChanged.
    if (engine::Camera* camera = GameCamera()) camera->SetOrthographicSize(VerticalCameraSizeInitial() / ZoomOutStartDivider);
    return TweenSizeTo(VerticalCameraSizeForLevel() * _cameraViewConfig.ZoomOutPaddingMultiplier(), ZoomOutDuration);
}

// Aims at the same size as the opening zoom but starts from the current one, and leaves the
// camera's position alone.
engine::Tween ARACameraWidget::FocusOnGameField(float returnAnimationDuration) {
    return TweenSizeTo(VerticalCameraSizeForLevel() * _cameraViewConfig.ZoomOutPaddingMultiplier(), returnAnimationDuration);
}

}  // namespace parlor::arrowsaway
