#pragma once

#include <memory>

#include "Game/Core/Views/TouchInput.h"
#include "Game/Core/Views/TouchWidgetBase.h"
#include "Game/Core/Views/TouchWidgetBaseParam.h"
#include "Game/Minigames/ArrowsAway/Configs/ARACameraViewConfig.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace parlor::arrowsaway {

class ARACameraWidget;
class ARALinesWidget;
class ARATutorialWidget;
class ARAUserTouchIndicatorWidget;

struct ARAUserTouchWidgetParam : TouchWidgetBaseParam {
    engine::Ref<ARACameraWidget> CameraWidget;
    engine::Ref<ARAUserTouchIndicatorWidget> TouchIndicatorWidget;
    engine::Ref<ARALinesWidget> LinesWidget;
    engine::Ref<ARATutorialWidget> TutorialWidget;
    ARACameraViewConfig Config;
    int GridWidth = 0;
    int GridHeight = 0;
    float CellSize = 1;
    // Pan and zoom leave the camera alone; taps and the tutorial's pinch still count.
    bool DisableGestures = false;
};

// The player's fingers on an arrows-away board, polled once a frame: one finger that stays put
// presses and, at its release, taps the arrow line under it; one that travels pans; two pan and
// pinch-zoom. The camera eases towards the panned target; zoom is set at once.
class ARAUserTouchWidget : public TouchWidgetBase<ARAUserTouchWidgetParam> {
public:
    using Param = ARAUserTouchWidgetParam;
    static constexpr float PositionLerpSpeed = 30;
    static constexpr float PositionThresholdSqr = 0.000001f;
    static constexpr float PinchThreshold = 0.001f;
    static constexpr float PanDeltaThreshold = 1;
    static constexpr float ReturnAnimationDuration = 0.5f;

    void Setup(ARACameraWidget* cameraWidget, ARAUserTouchIndicatorWidget* touchIndicatorWidget, ARALinesWidget* linesWidget,
               ARATutorialWidget* tutorialWidget, ARACameraViewConfig config, int gridWidth, int gridHeight, float cellSize,
               bool disableGestures, std::weak_ptr<const ILevelModel> levelModel);

    bool GesturesEnabled() const;
    void SetGesturesEnabled(bool enabled);
    // After the opening's zoom: the zoom continues from the size the camera has now.
    void SyncToCurrentCameraSize();
    // The larger of the initial size and the framed level size, each times its zoom-out limit.
    float MaxCameraSize() const;
    float TargetCameraSize() const { return _targetCameraSize; }
    engine::Vector3 TargetCameraPosition() const { return _targetCameraPosition; }
    // The win: the camera goes back where it started and input stays off.
    engine::Task<void> AnimateToInitialPosition();

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
    void OnReset() override;
    void UpdateWidget(float dt) override;
    void ProceedInput(int activeCount) override;
    void ProceedInputFinished() override;

private:
    void BeginSingleTouch(engine::Vector2 position);
    void SingleTouchMoved(engine::Vector2 position);
    void PinchZoom(engine::Vector2 p0, engine::Vector2 p1);
    void TwoFingerPan(engine::Vector2 p0, engine::Vector2 p1);
    void ApplyPan(engine::Vector2 screenDelta);
    void ApplyZoom(float delta);
    void ClampToPanBounds();
    void EaseCamera(float dt);
    engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    bool IsPressed() const;
    void ClearGesture();

    engine::Vector3 _initialCameraPosition;
    engine::Vector3 _targetCameraPosition;
    float _initialCameraSize = 5;
    float _targetCameraSize = 5;
    engine::Vector2 _panHalfExtents;
    engine::Vector2 _panInitialPosition;
    engine::Vector2 _previousTouch0Position;
    engine::Vector2 _previousTouch1Position;
    float _previousPinchDistance = 0;
    int _previousTouchCount = 0;
    float _cachedScreenDiagonal = 1;
    bool _isPanActive = false;
    bool _isPinchActive = false;
    bool _waitForNoTouch = false;
    bool _preventArrowSelection = false;
};

}  // namespace parlor::arrowsaway
