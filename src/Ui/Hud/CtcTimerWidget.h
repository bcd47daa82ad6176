#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class CanvasGroup;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class TemplateRegistry;
class Text;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

struct CtcTimerWidgetParam {
    std::int32_t TotalTimeInSeconds = 0;
    std::int32_t RemainingTimeInSeconds = 0;
    bool HasTimeLimit = false;
    bool HasTimerStarted = false;
};

// The countdown of the in-level HUD. It keeps no time of its own: the level timer writes the
// clock into its parameters and asks it to redraw. It draws "mm:ss", a bar of the time left whose
// fill changes at set fractions, a warning from set thresholds, a pulse each second in the last
// seconds and a frozen overlay while time is frozen.
class CtcTimerWidget : public VTWidget<CtcTimerWidgetParam> {
public:
    using Param = CtcTimerWidgetParam;
    static constexpr std::int32_t NoSecondsShown = std::numeric_limits<std::int32_t>::max();
    static constexpr float FlashPeak = 0.4f;
    static constexpr float FlashInSeconds = 0.2f;
    static constexpr float FlashOutSeconds = 0.8f;
    static constexpr float FreezeFadeSeconds = 0.5f;
    // The warning state of the countdown's animator: the clock beats in red while it is on.
    static constexpr const char* WarningState = "Warning";
    static constexpr float WarningBeatSeconds = 0.3f;
    static constexpr float WarningBeatScale = 1.15f;

    struct WarningTrigger {
        std::int32_t TimeThreshold = 0;  // seconds
        std::int32_t Duration = 0;       // seconds; below 1 stays on until something else ends it
    };
    struct SliderImageData {
        float Value = 1;  // fraction of the total time
        std::string Sprite;
    };
    struct Parts {
        engine::Canvas* canvas = nullptr;
        engine::Animator* animator = nullptr;
        engine::Text* timerText = nullptr;
        engine::RectTransform* sliderFill = nullptr;  // its width is the fraction of time left
        engine::Image* sliderProgress = nullptr;
        engine::GameObject* freeze = nullptr;
        engine::UiParticleEmitter* freezeParticle = nullptr;
        engine::CanvasGroup* freezeCanvasGroup = nullptr;
        engine::CanvasGroup* flash = nullptr;
    };

    // The countdown on its own, for InstantiateSetupAsync.
    static constexpr const char* TemplateKey = "Hud/CtcTimer";
    static constexpr engine::Vector2 Size{260, 90};
    static void RegisterTemplate(engine::TemplateRegistry& templates);
    // The HUD's countdown built on `root`; returns its widget.
    static CtcTimerWidget* Build(engine::GameObject& root);
    void SetParts(const Parts& parts);
    void SetSliderProgressData(std::vector<SliderImageData> data) { _sliderProgressData = std::move(data); }
    void SetWarningTriggers(std::vector<WarningTrigger> triggers) { _warningTriggers = std::move(triggers); }
    void SetFlashThresholdSeconds(std::int32_t seconds) { _flashThresholdSeconds = seconds; }

    void Setup(std::int32_t totalTimeInSeconds, std::int32_t remainingTimeInSeconds, bool hasTimeLimit,
               bool hasTimerStarted);
    // Redraws after the caller changed the current parameters in place.
    void NotifyParamsChanged() { OnParamsChanged(); }
    // Ends a warning and the flash; the level timer calls it when it stops.
    void ResetWarningVisuals();
    void PlayFreezeEffect();
    void StopFreezeEffect();
    // Above 0 the canvas sorts on its own at that order; 0 or less only stops that.
    void SetDeltaForCanvas(int newSortingOrder);

    // "mm:ss" as drawn; empty while hidden (no time limit).
    const std::string& Text() const { return _text; }
    bool IsShown() const { return _isShown; }
    // Raised when the countdown shows or hides.
    engine::Signal<bool>& ShownChanged() { return _shownChanged; }
    bool IsFrozenLook() const { return _isFrozenLook; }
    int RedrawCount() const { return _redraws; }
    bool IsWarningActive() const { return _warningActive; }
    // The animator has reached the warning state (the beat plays).
    bool IsWarningShown() const;
    float FlashAlpha() const;
    float SliderValue() const { return _sliderValue; }
    const std::string& FillSprite() const { return _fillSprite; }

protected:
    void Init(ContextBase& /*context*/) override {}
    void OnParamsChanged() override;
    void Dispose() override;

private:
    engine::Signal<bool> _shownChanged;
    void UpdateDisplay(const Param& params);
    void UpdateWarnings(const Param& params, std::int32_t seconds);
    void UpdateFlash(const Param& params, std::int32_t seconds);
    void SetWarningActive(bool active);
    void SetFlashAlpha(float alpha);
    void CancelFlash();
    const std::string* FillSpriteFor(float value) const;
    engine::Task<void> PulseFlash(engine::CancellationToken token);
    engine::Task<void> FadeFreeze(bool in);
    void OnAnimatorStateEntered(const std::string& state);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::RectTransform> _sliderFill;
    engine::Ref<engine::Image> _sliderProgress;
    engine::Ref<engine::GameObject> _freeze;
    engine::Ref<engine::UiParticleEmitter> _freezeParticle;
    engine::Ref<engine::CanvasGroup> _freezeCanvasGroup;
    engine::Ref<engine::CanvasGroup> _flash;
    std::vector<SliderImageData> _sliderProgressData;
    std::vector<WarningTrigger> _warningTriggers;
    std::int32_t _flashThresholdSeconds = 10;
    std::int32_t _warningOffAtSeconds = 0;
    bool _warningActive = false;
    std::int32_t _lastDisplaySeconds = NoSecondsShown;
    std::unique_ptr<engine::CancellationTokenSource> _flashCts;
    engine::Connection _stateEntered;
    engine::Tween _warningBeat;

    std::string _text;
    std::string _fillSprite;
    float _sliderValue = 0;
    bool _isShown = false;
    bool _isFrozenLook = false;
    int _redraws = 0;
};

}  // namespace parlor
