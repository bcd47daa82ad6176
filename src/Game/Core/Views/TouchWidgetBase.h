#pragma once

#include <optional>
#include <type_traits>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/ILevelModel.h"
#include "Game/Core/Views/TouchInput.h"
#include "Game/Core/Views/TouchPressWatch.h"
#include "Game/Core/Views/TouchWidgetBaseParam.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace parlor {

// Base of the board's touch handling: once per frame it turns the engine's touches into
// ProceedInput calls, only while input is allowed. A touch that began while input was blocked
// never reaches the game: input resumes only after every finger was lifted once.
template <class T>
class TouchWidgetBase : public VTWidget<T> {
    static_assert(std::is_base_of_v<TouchWidgetBaseParam, T>);

public:
    // Called by the game when input may begin.
    void Activate() { _controlsEnabled = true; }
    // Input stays off until the next Activate (a won level's closing animation, say).
    void Deactivate() { _controlsEnabled = false; }

    bool TutorialLockEnabled() const { return _tutorialLockEnabled; }
    // Locking also ignores a finger already down until it is lifted.
    void SetTutorialLockEnabled(bool value) {
        _tutorialLockEnabled = value;
        if (value) _waitForNoInput = true;
    }

    virtual bool IsInputBlocked() const {
        const T* params = this->Params().get();
        const std::shared_ptr<const ILevelModel> level = params ? params->LevelModel.lock() : nullptr;
        const bool allowed = _controlsEnabled && !_tutorialLockEnabled && Camera && level && level->CanPlay() &&
                             !(_uiManagerService && _uiManagerService->IsAnyWindowOpened());
        return !allowed;
    }

    // The first active touch's screen position; (0, 0) without one. While a click pressed and
    // released within one frame is handled, where it was let go.
    engine::Vector2 GetMainPointerScreenPosition() const {
        return _clickPosition ? *_clickPosition : TouchInput::MainPointerPosition();
    }
    int GetActivePointerCount() const { return TouchInput::ActiveCount(); }

protected:
    // A scene without the screen stack has no window that could block.
    void Init(ContextBase& context) override {
        _uiManagerService = context.TryGetService<IUiManagerService>();
        Camera = context.GetService<CameraManager>().Camera();
    }
    void OnParamsChanged() override {}

    void UpdateWidget(float /*dt*/) override { ProcessInput(); }

    // One frame of input; the engine's per-frame update calls it.
    void ProcessInput() {
        const bool pressedSinceLastFrame = _presses.TakePress();
        int activeCount = 0;
        if (IsInputBlocked()) {
            if (!_lastInputBlocked) _waitForNoInput = true;
            _lastInputBlocked = true;
            ProceedInputBlocked();
        } else {
            _lastInputBlocked = false;
            activeCount = GetActivePointerCount();
            if (activeCount == 0) {
                const bool waited = _waitForNoInput;
                _waitForNoInput = false;
                if (_prevActiveCount > 0) {
                    ProceedInputFinished();
                } else if (pressedSinceLastFrame && !waited && !TouchInput::LastPressOnButton()) {
                    // A quick click came and went between two frames (a mouse in a window does
                    // that): it is followed for one frame where it was let go, then lifted.
                    _clickPosition = TouchInput::LastPressedPosition();
                    ProceedInput(1);
                    _clickPosition.reset();
                    ProceedInputFinished();
                }
            } else if (_waitForNoInput) {
                return;  // the previous count is kept
            } else if (_prevActiveCount == 0 && TouchInput::LastPressOnButton()) {
                // A HUD button took the press: the finger is ignored until it is lifted.
                _waitForNoInput = true;
                return;
            } else {
                ProceedInput(activeCount);
            }
        }
        _prevActiveCount = activeCount;
    }

    virtual void ProceedInput(int activeCount) = 0;
    virtual void ProceedInputFinished() = 0;
    virtual void ProceedInputBlocked() {}

    IUiManagerService* _uiManagerService = nullptr;
    engine::Camera* Camera = nullptr;

private:
    bool _controlsEnabled = false;
    bool _tutorialLockEnabled = false;
    bool _waitForNoInput = false;
    bool _lastInputBlocked = false;
    int _prevActiveCount = 0;
    TouchPressWatch _presses = TouchPressWatch::FromNow();
    std::optional<engine::Vector2> _clickPosition;
};

}  // namespace parlor
