/*
 * Turns polled touches into line presses, camera pans and zooms. ProceedInput sorts each poll by
 * finger count and hands it to the one-finger or two-finger steps, while ProceedInputFinished
 * settles the press, shows the ripple and clears the gesture. A pan only moves a clamped target,
 * which EaseCamera then follows; a zoom goes to the camera widget directly. The gesture flags and
 * the previous touch positions carry a gesture from one frame to the next, so each path must leave
 * them up to date.
 */
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchWidget.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchIndicatorWidget.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"

namespace parlor::arrowsaway {

namespace {

using ARATouchPhase = engine::Input::TouchPhase;

float TouchDistance(engine::Vector2 a, engine::Vector2 b) { return (a - b).Length(); }
float TouchLengthSquared(engine::Vector2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

void ARAUserTouchWidget::Setup(ARACameraWidget* cameraWidget, ARAUserTouchIndicatorWidget* touchIndicatorWidget, ARALinesWidget* linesWidget,
                               ARATutorialWidget* tutorialWidget, ARACameraViewConfig config, int gridWidth, int gridHeight,
                               float cellSize, bool disableGestures, std::weak_ptr<const ILevelModel> levelModel) {
    auto params = std::make_shared<Param>();
    params->CameraWidget = cameraWidget;
    params->TouchIndicatorWidget = touchIndicatorWidget;
    params->LinesWidget = linesWidget;
    params->TutorialWidget = tutorialWidget;
    params->Config = config;
    params->GridWidth = gridWidth;
    params->GridHeight = gridHeight;
    params->CellSize = cellSize;
    params->DisableGestures = disableGestures;
    params->LevelModel = std::move(levelModel);
    SetParams(std::move(params));
}

// A board shown without a game scene (a field demo) has no camera manager: it takes no input.
void ARAUserTouchWidget::Init(ContextBase& context) {
    _uiManagerService = context.TryGetService<IUiManagerService>();
    auto* cameraManager = context.TryGetService<CameraManager>();
    Camera = cameraManager ? cameraManager->Camera() : nullptr;
}

// Takes the camera's present position and initial size as home, and aims both targets there.
// Without a camera widget the size keeps its earlier value, 5 at first.
void ARAUserTouchWidget::OnParamsChanged() {
    const Param* p = Params().get();
    if (!p) return;
    if (const ARACameraWidget* camera = p->CameraWidget.Get()) _initialCameraSize = camera->VerticalCameraSizeInitial();
    _targetCameraSize = _initialCameraSize;
    if (Camera) {
        _initialCameraPosition = Camera->GetGameObject().GetTransform().Position();
        const engine::Vector2 screen = Camera->ScreenSize();
        // Gestures are measured as fractions of this diagonal, so that they feel alike on all
        // resolutions. It is at least 1 because PinchZoom divides by it.
        _cachedScreenDiagonal = std::max(1.0f, std::sqrt(screen.x * screen.x + screen.y * screen.y));
    }
    _targetCameraPosition = _initialCameraPosition;
    // A grid 10 cells wide with cells of 1.5 gives 7.5, so the target's x stays between -7.5 and
    // 7.5.
    _panHalfExtents = {static_cast<float>(p->GridWidth) * p->CellSize / 2, static_cast<float>(p->GridHeight) * p->CellSize / 2};
}

void ARAUserTouchWidget::OnReset() {
    TouchWidgetBase::OnReset();
    if (Camera) Camera->GetGameObject().GetTransform().SetPosition(_initialCameraPosition);
    ClearGesture();
    _previousTouchCount = 0;
}

bool ARAUserTouchWidget::GesturesEnabled() const {
    const Param* p = Params().get();
    return p && !p->DisableGestures;
}

void ARAUserTouchWidget::SetGesturesEnabled(bool enabled) {
    // Written into the current params, so a later Setup replaces it with its own value.
    if (Param* p = Params().get()) p->DisableGestures = !enabled;
}

void ARAUserTouchWidget::SyncToCurrentCameraSize() {
    const Param* p = Params().get();
    if (const ARACameraWidget* camera = p ? p->CameraWidget.Get() : nullptr) _targetCameraSize = camera->VerticalCameraSize();
}

float ARAUserTouchWidget::MaxCameraSize() const {
    const Param* p = Params().get();
    const ARACameraWidget* camera = p ? p->CameraWidget.Get() : nullptr;
    if (!camera) return _initialCameraSize * ARACameraViewConfig{}.MaxZoomMultiplier();
    // With an initial size of 5 and a limit of 1.5, and a level size of 10 and a padding of 1.2,
    // this is max(7.5, 12) = 12: a large level can still be seen whole.
    return std::max(_initialCameraSize * p->Config.MaxZoomMultiplier(),
                    camera->VerticalCameraSizeForLevel() * p->Config.MaxZoomOutPaddingMultiplier());
}

void ARAUserTouchWidget::UpdateWidget(float dt) {
    // Input goes first, so that a pan read in this frame already moves the camera in it.
    ProcessInput();
    if (!IsInputBlocked()) EaseCamera(dt);
}

// The press is not stored here: it lasts as long as the lines widget has a line under the pointer.
bool ARAUserTouchWidget::IsPressed() const {
    const Param* p = Params().get();
    const ARALinesWidget* lines = p ? p->LinesWidget.Get() : nullptr;
    return lines && lines->LineUnderPointer();
}

// Leaves the touch count and positions alone; callers reset the count themselves, and the release
// still needs the last position.
void ARAUserTouchWidget::ClearGesture() { _isPanActive = _isPinchActive = _waitForNoTouch = _preventArrowSelection = false; }

engine::Vector3 ARAUserTouchWidget::WorldPoint(engine::Vector2 screen) const {
    return Camera ? Camera->ScreenToWorldPoint(screen) : engine::Vector3{screen.x, screen.y, 0};
}

void ARAUserTouchWidget::ProceedInputFinished() {
    // Read before the reset below, which may change the answer. The reset passes true for a
    // release; ProceedInput passes false when a pan or a second finger takes the press away.
    const bool pressed = IsPressed();
    if (pressed)
        if (ARALinesWidget* lines = Params()->LinesWidget.Get()) lines->ResetSelectedLine(true);
    bool showRipple = pressed;
    if (_isPanActive || _preventArrowSelection || _isPinchActive) {
        _previousTouchCount = 0;
    } else {
        // A tap on empty board ripples too, if one finger was followed and nothing became a
        // gesture. A touch that began over the UI left the count at 0, so it shows nothing.
        showRipple = showRipple || _previousTouchCount == 1;
        _previousTouchCount = 0;
    }
    ClearGesture();
    if (!showRipple) return;
    if (ARAUserTouchIndicatorWidget* indicator = Params()->TouchIndicatorWidget.Get()) {
        engine::Vector3 at = WorldPoint(_previousTouch0Position);
        at.z = 0;
        indicator->ShowAtPosition(at);
    }
}

void ARAUserTouchWidget::ProceedInput(int /*activeCount*/) {
    std::vector<TouchInput::Touch> touches = TouchInput::Touches();
    // A click pressed and let go between two frames is followed as a finger that just came down.
    if (touches.empty()) touches.push_back({0, ARATouchPhase::Began, GetMainPointerScreenPosition(), false});
    // Only the first touch is tested. The flag then holds until the gesture is cleared, so a
    // finger that slides off the UI does not start acting on the board.
    if (touches.front().OverUi) _waitForNoTouch = true;
    if (_waitForNoTouch) return;
    const int n = static_cast<int>(touches.size());
    ARALinesWidget* lines = Params()->LinesWidget.Get();
    if (n == 1) {
        const TouchInput::Touch& touch = touches.front();
        if (IsPressed()) {
            if (touch.Phase == ARATouchPhase::Moved) {
                SingleTouchMoved(touch.Position);
                if (_isPanActive) {
                    // The finger has travelled too far for a tap: the line is let go, and no other
                    // can be picked until this gesture ends.
                    if (lines) lines->ResetSelectedLine(false);
                    _preventArrowSelection = true;
                }
            }
        } else if (touch.Phase == ARATouchPhase::Began || _previousTouchCount >= 2) {
            // Also reached when one of two fingers lifts. The remaining finger may be either of
            // them, so its position becomes the new origin; otherwise the view would jump by the
            // gap between the fingers.
            BeginSingleTouch(touch.Position);
        } else if (touch.Phase == ARATouchPhase::Moved) {
            SingleTouchMoved(touch.Position);
        }
    } else {
        if (_previousTouchCount == 1 && IsPressed() && lines) lines->ResetSelectedLine(false);
        const engine::Vector2 p0 = touches[0].Position, p1 = touches[1].Position;
        if (touches[0].Phase == ARATouchPhase::Began || touches[1].Phase == ARATouchPhase::Began) {
            // A finger that has just landed has no earlier position or distance to compare with,
            // so this frame only records them below. The flag also stops the last finger left from
            // picking a line.
            _preventArrowSelection = true;
        } else {
            PinchZoom(p0, p1);
            TwoFingerPan(p0, p1);
        }
        _previousTouch0Position = p0;
        _previousTouch1Position = p1;
        _previousPinchDistance = TouchDistance(p0, p1);
    }
    _previousTouchCount = n;
}

void ARAUserTouchWidget::BeginSingleTouch(engine::Vector2 position) {
    // The first position stays fixed to measure the total travel; the second follows the finger
    // and gives the step of each frame.
    _panInitialPosition = _previousTouch0Position = position;
    _isPanActive = false;
    if (_preventArrowSelection) return;
    if (ARALinesWidget* lines = Params()->LinesWidget.Get()) lines->TrySelectLine(WorldPoint(position), position);
}

void ARAUserTouchWidget::SingleTouchMoved(engine::Vector2 position) {
    if (!_isPanActive) {
        // With a setting of 0.02 and a diagonal of 2000 the threshold is 40 pixels: 30 pixels of
        // travel compares 900 with 1600 and is still a tap.
        const float threshold = Params()->Config.TapMovementThreshold() * _cachedScreenDiagonal;
        if (TouchLengthSquared(position - _panInitialPosition) <= threshold * threshold) {
            // Kept up to date below the threshold, so that the first pan step covers one frame's
            // movement and not the whole 40 pixels at once.
            _previousTouch0Position = position;
            return;
        }
        _isPanActive = true;
    }
    ApplyPan(position - _previousTouch0Position);
    _previousTouch0Position = position;
}

void ARAUserTouchWidget::PinchZoom(engine::Vector2 p0, engine::Vector2 p1) {
    // Fingers going from 100 to 120 pixels apart on a diagonal of 2000 give 0.01, positive for
    // spreading. Steps within the threshold are dropped rather than added up, since ProceedInput
    // stores the new distance every time.
    const float delta = (TouchDistance(p0, p1) - _previousPinchDistance) / _cachedScreenDiagonal;
    if (std::abs(delta) <= PinchThreshold) return;
    ApplyZoom(delta);
    _isPinchActive = true;
    if (ARATutorialWidget* tutorial = Params()->TutorialWidget.Get()) tutorial->OnPinch();
}

void ARAUserTouchWidget::TwoFingerPan(engine::Vector2 p0, engine::Vector2 p1) {
    // Averaging cancels a pure pinch: steps of +10 and -10 give 0, while +10 and +10 give 10.
    const engine::Vector2 mean = ((p0 - _previousTouch0Position) + (p1 - _previousTouch1Position)) * 0.5f;
    if (TouchLengthSquared(mean) > PanDeltaThreshold) ApplyPan(mean);
}

void ARAUserTouchWidget::ApplyPan(engine::Vector2 screenDelta) {
    const Param* p = Params().get();
    if (!p || p->DisableGestures) return;
    // The difference of two world points drops the camera's own position and leaves the step's
    // size at the present zoom. It is subtracted below, so the camera moves against the finger and
    // the board seems to follow it.
    const engine::Vector3 step = WorldPoint(screenDelta) - WorldPoint({0, 0});
    _targetCameraPosition = _targetCameraPosition - step * p->Config.PanSensitivity();
    ClampToPanBounds();
}

void ARAUserTouchWidget::ClampToPanBounds() {
    // The grid is centred on the world origin, whatever the zoom.
    _targetCameraPosition.x = std::clamp(_targetCameraPosition.x, -_panHalfExtents.x, _panHalfExtents.x);
    _targetCameraPosition.y = std::clamp(_targetCameraPosition.y, -_panHalfExtents.y, _panHalfExtents.y);
}

void ARAUserTouchWidget::ApplyZoom(float delta) {
    const Param* p = Params().get();
    if (!p || p->DisableGestures) return;
    // A smaller size is a closer view, so spreading fingers subtract: from 5, with an initial size
    // of 5, a sensitivity of 2 and a delta of 0.1, the size becomes 4.
    float size = _targetCameraSize - p->Config.ZoomSensitivity() * delta * _initialCameraSize;
    size = std::min(size, MaxCameraSize());
    // The closest zoom wins over the farthest where they cross.
    size = std::max(size, _initialCameraSize * p->Config.MinZoomMultiplier());
    // The next pinch step starts from this target and not from whatever size the camera shows by
    // then.
    _targetCameraSize = size;
    if (ARACameraWidget* camera = p->CameraWidget.Get()) camera->AnimateCameraTo(size);
}

void ARAUserTouchWidget::EaseCamera(float dt) {
    if (!Camera) return;
    engine::Transform& transform = Camera->GetGameObject().GetTransform();
    const engine::Vector3 position = transform.Position();
    const engine::Vector3 v = _targetCameraPosition - position;
    // The threshold is a squared distance: within 0.001 units the camera counts as arrived.
    if (v.x * v.x + v.y * v.y + v.z * v.z <= PositionThresholdSqr) return;
    // At 60 frames a second this is 0.5, half the remaining way each frame. From 1/30 second
    // upwards the clamp holds it at 1, so a slow frame lands on the target and does not overshoot.
    const float t = std::clamp(dt * PositionLerpSpeed, 0.0f, 1.0f);
    transform.SetPosition(position + v * t);
}

engine::Task<void> ARAUserTouchWidget::AnimateToInitialPosition() {
    // Input goes off before the tweens start, and nothing here turns it on again.
    Deactivate();
    std::vector<engine::Task<void>> tweens;
    if (Camera) {
        engine::Tween move = engine::Tweens::MoveLocal(Camera->GetGameObject().GetTransform(), _initialCameraPosition, ReturnAnimationDuration);
        move.SetLink(GetGameObject());
        tweens.push_back(move.AwaitCompletion());
    }
    if (const Param* p = Params().get())
        if (ARACameraWidget* camera = p->CameraWidget.Get()) tweens.push_back(camera->FocusOnGameField(ReturnAnimationDuration).AwaitCompletion());
    // Both tweens already run side by side, so the task ends with the later one. A missing camera
    // or camera widget just leaves its tween out.
    co_await engine::WhenAll(std::move(tweens));
}

}  // namespace parlor::arrowsaway
