/*
 * Shows a countdown as text with a shrinking bar, a red warning beat, a flash near the end and a
 * frost overlay. Setup packs its values into parameters, and OnParamsChanged either hides the
 * widget or refreshes text, bar, warning and flash in that order. The warning takes a detour: the
 * code sets an animator flag, and the animator's state signal then changes the clock's colour and
 * scale. Flash and frost are coroutines that advance by frame time, and of these only the flash
 * can be cancelled.
 */
#include "Ui/Hud/CtcTimerWidget.h"

#include <algorithm>
#include <cstdio>

#include "Ui/Components/MetaWidgetTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

const int WarningOnHash = engine::Animator::StringToHash("WarningOn");

constexpr engine::Color TextColor{1, 1, 1, 1};
constexpr engine::Color WarningTextColor{1, 0.4f, 0.4f, 1};

// Idle until "WarningOn" is set, then the warning state until it is cleared.
std::shared_ptr<const engine::AnimatorController> WarningController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Bool("WarningOn");
    auto& layer = controller->GetLayer(0);
    // The warning state lasts two beats, matching one swell and one return of the clock's scale
    // tween.
    layer.AddState("Idle", 1, true).AddState(CtcTimerWidget::WarningState, 2 * CtcTimerWidget::WarningBeatSeconds, true);
    layer.AddTransition("Idle", CtcTimerWidget::WarningState).When("WarningOn");
    layer.AddTransition(CtcTimerWidget::WarningState, "Idle").When("WarningOn", engine::AnimatorController::ConditionMode::IfNot);
    return controller;
}

engine::RectTransform* Child(engine::GameObject& parent, const char* name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    auto* rect = parent.CreateChild(name)->EnsureRectTransform();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}

engine::Image* Paint(engine::RectTransform& rect, const char* sprite, engine::Color color) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(engine::ImageMode::Sliced);
    image->SetColor(color);
    // The painted shapes are decoration and must not take pointer input.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void CtcTimerWidget::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        // The size is set here and not in Build, so a clock built directly on an existing object
        // keeps the size it has.
        root.EnsureRectTransform()->SetSizeDelta(Size);
        Build(root);
    });
}

CtcTimerWidget* CtcTimerWidget::Build(engine::GameObject& root) {
    root.EnsureRectTransform();
    Parts parts;
    parts.canvas = root.AddComponent<engine::Canvas>();
    engine::RectTransform* back = Child(root, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Paint(*back, "capsule", {0.12f, 0.09f, 0.2f, 0.85f});
    // Anchored to the bottom edge, the bar spans heights 8 to 22, so it is 14 units high, and it
    // stops 20 units short of each side.
    engine::RectTransform* bar = Child(root, "Bar", {0, 0}, {1, 0}, {20, 8}, {-20, 22});
    Paint(*bar, "capsule", {0.25f, 0.2f, 0.35f, 1});
    // The fill is stretched over the bar here; UpdateDisplay later moves its right anchor to show
    // the time left.
    parts.sliderFill = Child(bar->GetGameObject(), "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    parts.sliderProgress = Paint(*parts.sliderFill, "capsule", {0.45f, 0.85f, 0.5f, 1});
    engine::RectTransform* label = Child(root, "Text", {0, 0}, {1, 1}, {0, 18}, {0, 0});
    parts.timerText = label->GetGameObject().AddComponent<engine::Text>();
    parts.timerText->SetFontSize(56);
    parts.timerText->SetAlignment(engine::TextAlign::MiddleCenter);
    parts.timerText->SetColor({1, 1, 1, 1});
    parts.timerText->SetRaycastTarget(false);
    engine::RectTransform* freeze = Child(root, "Freeze", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Paint(*freeze, "capsule", {0.6f, 0.85f, 1, 0.7f});
    parts.freeze = &freeze->GetGameObject();
    parts.freezeCanvasGroup = parts.freeze->AddComponent<engine::CanvasGroup>();
    // Frost drifting down over the clock for as long as time stands still.
    parts.freezeParticle = MetaWidgetTemplates::BuildSparkles(*parts.freeze, "FreezeParticles", {0, 30});
    engine::ParticleSimulation::Settings& frost = parts.freezeParticle->Config();
    frost.looping = true;
    frost.duration = 1;
    frost.rate = 14;
    frost.bursts.clear();
    frost.minLifetime = 0.8f;
    frost.maxLifetime = 1.2f;
    frost.minSpeed = 30;
    frost.maxSpeed = 60;
    frost.direction = -90;
    frost.spread = 50;
    frost.startSize = 18;
    frost.endSize = 6;
    frost.startColor = {0.85f, 0.95f, 1, 1};
    frost.endColor = {0.85f, 0.95f, 1, 0};
    frost.shape = engine::ParticleSimulation::Shape::BoxEdge;
    frost.shapeScale = {220, 10};
    parts.freeze->SetActive(false);
    engine::RectTransform* flash = Child(root, "Flash", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Paint(*flash, "capsule", {1, 0.3f, 0.3f, 1});
    parts.flash = flash->GetGameObject().AddComponent<engine::CanvasGroup>();
    parts.flash->SetAlpha(0);

    parts.animator = root.AddComponent<engine::Animator>();
    parts.animator->SetController(WarningController());

    auto* widget = root.AddComponent<CtcTimerWidget>();
    widget->SetParts(parts);
    widget->SetSliderProgressData({{0.25f, "capsule"}, {1.0f, "capsule"}});
    // The warning at 30 seconds ends at 25. The one at 10 has no duration and lasts until the time
    // runs out, goes up or the timer is no longer started.
    widget->SetWarningTriggers({{30, 5}, {10, 0}});
    return widget;
}

void CtcTimerWidget::SetParts(const Parts& parts) {
    _canvas = parts.canvas;
    _animator = parts.animator;
    _timerText = parts.timerText;
    _sliderFill = parts.sliderFill;
    _sliderProgress = parts.sliderProgress;
    _freeze = parts.freeze;
    _freezeParticle = parts.freezeParticle;
    _freezeCanvasGroup = parts.freezeCanvasGroup;
    _flash = parts.flash;
    // Drops the earlier connection first, so a second call does not leave the old animator driving
    // the clock.
    _stateEntered = {};
    if (engine::Animator* animator = _animator.Get())
        _stateEntered = animator->StateEntered().Connect([this](int, const std::string& state) { OnAnimatorStateEntered(state); });
}

bool CtcTimerWidget::IsWarningShown() const {
    const engine::Animator* animator = _animator.Get();
    // Asks the animator and not _warningActive, so the answer follows the state actually shown.
    return animator && animator->IsInState(WarningState);
}

// The warning's look follows the animator: the clock beats in red in the warning state and
// settles back, white, when it leaves it.
void CtcTimerWidget::OnAnimatorStateEntered(const std::string& state) {
    engine::Text* text = _timerText.Get();
    if (!text) return;
    // The beat loops without end, so it has to be stopped before the scale is reset below, or it
    // would go on overwriting it.
    _warningBeat.Kill();
    engine::Transform& clock = text->GetGameObject().GetTransform();
    if (state == WarningState) {
        text->SetColor(WarningTextColor);
        _warningBeat = engine::Tweens::ScaleLocal(clock, WarningBeatScale, WarningBeatSeconds)
                           .SetEase(engine::Ease::InOutQuad)
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .SetLink(text->GetGameObject());
        return;
    }
    text->SetColor(TextColor);
    clock.SetLocalScale(engine::Vector3::One());
}

void CtcTimerWidget::Setup(std::int32_t totalTimeInSeconds, std::int32_t remainingTimeInSeconds, bool hasTimeLimit,
                           bool hasTimerStarted) {
    auto params = std::make_shared<Param>();
    params->TotalTimeInSeconds = totalTimeInSeconds;
    params->RemainingTimeInSeconds = remainingTimeInSeconds;
    params->HasTimeLimit = hasTimeLimit;
    params->HasTimerStarted = hasTimerStarted;
    SetParams(std::move(params));
}

void CtcTimerWidget::OnParamsChanged() {
    ++_redraws;
    const Param* params = Params().get();
    const bool wasShown = _isShown;
    _isShown = params && params->HasTimeLimit;
    GetGameObject().SetActive(_isShown);
    // Listeners hear of a change in visibility, not of each redraw.
    if (_isShown != wasShown) _shownChanged.Emit(_isShown);
    if (!_isShown) {
        _text.clear();
        return;
    }
    UpdateDisplay(*params);
}

void CtcTimerWidget::UpdateDisplay(const Param& params) {
    // A clock that ran past its end shows 00:00; minutes are not capped.
    const std::int32_t seconds = std::max<std::int32_t>(0, params.RemainingTimeInSeconds);
    char buffer[24];
    // 125 seconds gives 02:05 and 6000 gives 100:00. The largest 32-bit value needs eight minute
    // digits, which the buffer holds with room to spare.
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    _text = buffer;
    if (engine::Text* text = _timerText.Get()) text->SetText(_text);

    // 45 of 60 seconds gives 0.75, and a total of zero gives 0 instead of a division by zero. The
    // value can exceed 1 when more time remains than the total, so it is clamped for the bar
    // below.
    _sliderValue = params.TotalTimeInSeconds > 0 ? static_cast<float>(seconds) / static_cast<float>(params.TotalTimeInSeconds) : 0;
    if (engine::RectTransform* fill = _sliderFill.Get()) fill->SetAnchors({0, 0}, {std::clamp(_sliderValue, 0.0f, 1.0f), 1});
    // The sprite is assigned only when it differs from the one last set.
    if (const std::string* sprite = FillSpriteFor(_sliderValue); sprite && *sprite != _fillSprite) {
        _fillSprite = *sprite;
        if (engine::Image* image = _sliderProgress.Get()) image->SetSprite(_fillSprite);
    }
    UpdateWarnings(params, seconds);
    UpdateFlash(params, seconds);
}

// Picks the first entry whose value is not below the given one, so the entries must be in
// ascending order. With entries at 0.25 and 1, a value of 0.25 takes the first and 0.3 the second.
// The loop leaves out the last entry, which thereby also covers values above its own.
const std::string* CtcTimerWidget::FillSpriteFor(float value) const {
    if (_sliderProgressData.empty()) return nullptr;
    for (std::size_t i = 0; i + 1 < _sliderProgressData.size(); ++i)
        if (_sliderProgressData[i].Value >= value) return &_sliderProgressData[i].Sprite;
    return &_sliderProgressData.back().Sprite;
}

// Compares the seconds with those of the previous update, so a threshold fires once, when it is
// crossed, even if no update lands on it: going from 31 to 29 fires the trigger at 30.
void CtcTimerWidget::UpdateWarnings(const Param& params, std::int32_t seconds) {
    if (seconds <= 0 || !params.HasTimerStarted) {
        if (_warningActive) SetWarningActive(false);
        // Forgets the previous reading, so a later run is not compared with this one.
        _lastDisplaySeconds = NoSecondsShown;
        return;
    }
    // Going from 8 back to 20 ends the warning, and the threshold at 10 can then be crossed again.
    if (_lastDisplaySeconds < seconds && _warningActive) SetWarningActive(false);  // time went up
    // This check comes before the triggers so that an old limit cannot end a new warning. In a
    // jump from 28 to 9, the limit of 25 ends the first warning, and the trigger at 10 then starts
    // the next. A negative limit means no timed end.
    if (_warningActive && _warningOffAtSeconds >= 0 && _warningOffAtSeconds >= seconds) SetWarningActive(false);
    for (const WarningTrigger& trigger : _warningTriggers) {
        if (trigger.TimeThreshold < _lastDisplaySeconds && trigger.TimeThreshold >= seconds) {
            SetWarningActive(true);
            // When one update crosses several thresholds, the last matching trigger in the list
            // sets the limit: from 31 to 9, the trigger at 30 sets 25 and the one at 10 then
            // replaces it with -1.
            _warningOffAtSeconds = trigger.Duration >= 1 ? trigger.TimeThreshold - trigger.Duration : -1;
        }
    }
    _lastDisplaySeconds = seconds;
}

void CtcTimerWidget::SetWarningActive(bool active) {
    _warningActive = active;
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // A disabled animator is switched on first, so that it can act on the flag.
    if (active && !animator->Enabled()) animator->SetEnabled(true);
    animator->SetBool(WarningOnHash, active);
}

void CtcTimerWidget::UpdateFlash(const Param& params, std::int32_t seconds) {
    if (!_flash) return;
    if (seconds > 0 && params.HasTimerStarted && seconds <= _flashThresholdSeconds) {
        // Each update within the threshold starts a new pulse. The old one is cancelled first, or
        // two coroutines would write the same alpha.
        CancelFlash();
        _flashCts = std::make_unique<engine::CancellationTokenSource>();
        PulseFlash(_flashCts->Token()).Forget();
        return;
    }
    CancelFlash();
    // A cancelled pulse leaves its alpha wherever it stood, so it is cleared here.
    SetFlashAlpha(0);
}

engine::Task<void> CtcTimerWidget::PulseFlash(engine::CancellationToken token) {
    float elapsed = 0;
    while (elapsed < FlashInSeconds) {
        elapsed += GetEngine().GetTime().DeltaTime();
        // Halfway through the fade-in the alpha is half of FlashPeak. The clamp keeps a long frame
        // from overshooting it.
        SetFlashAlpha(FlashPeak * std::clamp(elapsed / FlashInSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame(token);
    }
    SetFlashAlpha(FlashPeak);
    elapsed = 0;
    while (elapsed < FlashOutSeconds) {
        elapsed += GetEngine().GetTime().DeltaTime();
        SetFlashAlpha(FlashPeak - FlashPeak * std::clamp(elapsed / FlashOutSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame(token);
    }
    SetFlashAlpha(0);
}

void CtcTimerWidget::CancelFlash() {
    if (_flashCts) _flashCts->Cancel();
    _flashCts.reset();
}

float CtcTimerWidget::FlashAlpha() const {
    const engine::CanvasGroup* flash = _flash.Get();
    return flash ? flash->Alpha() : 0;
}

void CtcTimerWidget::SetFlashAlpha(float alpha) {
    if (engine::CanvasGroup* flash = _flash.Get()) flash->SetAlpha(alpha);
}

// Forgets the previous seconds as well as the looks, so the next update starts a fresh comparison.
void CtcTimerWidget::ResetWarningVisuals() {
    if (_warningActive) SetWarningActive(false);
    _lastDisplaySeconds = NoSecondsShown;
    CancelFlash();
    SetFlashAlpha(0);
}

void CtcTimerWidget::PlayFreezeEffect() {
    _isFrozenLook = true;
    // The overlay is activated before its fade starts, because StopFreezeEffect leaves it
    // inactive.
    if (engine::GameObject* freeze = _freeze.Get()) freeze->SetActive(true);
    if (engine::UiParticleEmitter* particles = _freezeParticle.Get()) {
        particles->GetGameObject().SetActive(true);
        particles->Play();
    }
    if (_freezeCanvasGroup) FadeFreeze(true).Forget();
}

void CtcTimerWidget::StopFreezeEffect() {
    _isFrozenLook = false;
    if (engine::UiParticleEmitter* particles = _freezeParticle.Get()) particles->Stop();
    if (_freezeCanvasGroup) {
        // The overlay stays active while it fades, and FadeFreeze switches it off at the end.
        // Without a canvas group there is no fade, so it goes at once.
        FadeFreeze(false).Forget();
    } else if (engine::GameObject* freeze = _freeze.Get()) {
        freeze->SetActive(false);
    }
}

// The fades do not cancel each other: a stop during the fade-in lets both write until each ends.
engine::Task<void> CtcTimerWidget::FadeFreeze(bool in) {
    engine::CanvasGroup* group = _freezeCanvasGroup.Get();
    if (!group) co_return;
    float time = 0;
    if (in) group->SetAlpha(0);
    while (time < FreezeFadeSeconds) {
        time += GetEngine().GetTime().DeltaTime();
        const float t = std::clamp(time / FreezeFadeSeconds, 0.0f, 1.0f);
        // The group is looked up again each frame, since it may be destroyed while the coroutine
        // waits.
        if (engine::CanvasGroup* alive = _freezeCanvasGroup.Get()) alive->SetAlpha(in ? t : 1 - t);
        co_await engine::NextFrame();
    }
    if (engine::CanvasGroup* alive = _freezeCanvasGroup.Get()) alive->SetAlpha(in ? 1.0f : 0.0f);
    if (!in)
        if (engine::GameObject* freeze = _freeze.Get()) freeze->SetActive(false);
}

void CtcTimerWidget::SetDeltaForCanvas(int newSortingOrder) {
    engine::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    // Zero or a negative order turns the override off and leaves the stored sorting order
    // unchanged.
    canvas->SetOverrideSorting(newSortingOrder > 0);
    if (newSortingOrder > 0) canvas->SetSortingOrder(newSortingOrder);
}

void CtcTimerWidget::Dispose() {
    VTWidget::Dispose();
    CancelFlash();
    _warningBeat.Kill();
    // The handler captures this widget, so it must not be called by the animator after disposal.
    _stateEntered.Disconnect();
}

}  // namespace parlor
