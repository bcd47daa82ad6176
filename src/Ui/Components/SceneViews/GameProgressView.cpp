/*
 * Builds and drives a progress bar, an item that flies to it and the reveal of a new mode.
 * EnableGameModes sets a flag that the text, the bar value and the bar animation all read, so it
 * belongs before them. For a reward, ConfigureHat places the item, AnimateItemFlyToGameProgress
 * stores the new fraction and flies the item, and AnimateProgressChange then uses up that fraction
 * to move the bar. The audio presenter is optional, and without one the same steps run silently.
 */
#include "Ui/Components/SceneViews/GameProgressView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Services/AudioService/MetaWrqMainScreenAudioPresenter.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/CountText.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Fractions up to this value leave the fill hidden: 1 of 2000 is 0.0005 and shows nothing.
constexpr float ProgressFillShownEpsilon = 0.001f;

// NewRecipe can end in two ways: the reset trigger cuts it short, or it returns to Idle when its
// RevealSeconds (55/60, about 0.92 s) are over. AnimateNewModeRevealed waits for that same length.
std::shared_ptr<const engine::AnimatorController> FlyingItemController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger(GameProgressView::NewRecipeTriggerName).Trigger(GameProgressView::ResetTriggerName);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true).AddState("NewRecipe", GameProgressView::RevealSeconds);
    layer.AddTransition("Idle", "NewRecipe").When(GameProgressView::NewRecipeTriggerName);
    layer.AddTransition("NewRecipe", "Idle").When(GameProgressView::ResetTriggerName);
    layer.AddTransition("NewRecipe", "Idle").AtExit();
    return controller;
}

}  // namespace

void GameProgressView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        root.EnsureRectTransform()->SetSizeDelta({820, 200});
        auto* view = root.AddComponent<GameProgressView>();
        view->_gameModesContainer = PopUpLayout::Box(root, "GameModes", {0, 60}, {600, 80});
        PopUpLayout::Picture(*view->_gameModesContainer.Get(), "Modes", "rounded_rect", {0, 0}, {600, 80}, {0.85f, 0.8f, 0.95f, 1});
        const PopUpLayout::ProgressBarParts parts =
            PopUpLayout::ProgressBar(root, "Progress", {0, -40}, {760, 60}, {0.95f, 0.6f, 0.2f, 1});
        engine::GameObject* bar = &parts.bar->GetGameObject();
        view->_progressBar = parts.bar;
        view->_progressFill = parts.fill;
        view->_progressBarText = PopUpLayout::Label(*bar, "Text", 40, 0, 300);
        view->_flyToPoint = PopUpLayout::Box(*bar, "FlyTo", {380, 0}, {10, 10})->GetComponent<engine::RectTransform>();
        view->_recipyFlyFrom = PopUpLayout::Box(root, "RecipyFlyFrom", {0, 60}, {10, 10})->GetComponent<engine::RectTransform>();
        engine::Image* item = PopUpLayout::Picture(root, "FlyingItem", "star", {0, 60}, {90, 90}, {1, 0.78f, 0.2f, 1});
        view->_flyingItem = item->GetGameObject().GetComponent<engine::RectTransform>();
        auto* animator = item->GetGameObject().AddComponent<engine::Animator>();
        animator->SetController(FlyingItemController());
        view->_flyingItemAnimator = animator;
        // The item stays off until a flight switches it on, and the flight's last step switches it
        // off again.
        item->GetGameObject().SetActive(false);
        view->_particles = PopUpLayout::Box(root, "Particles", {0, 0}, {820, 200});
        view->_particles->SetActive(false);
        view->_particlesProgress = PopUpLayout::Box(*bar, "ProgressParticles", {0, 0}, {760, 60});
        view->_particlesProgress->SetActive(false);
    });
}

void GameProgressView::EnableGameModes(bool isEnabled) {
    if (engine::GameObject* modes = _gameModesContainer.Get()) modes->SetActive(isEnabled);
    // Only the flag changes here. The text and the bar keep their old look until SetProgress is
    // called again.
    _hideProgress = !isEnabled;
}

void GameProgressView::SetProgressText(int completed, int total) {
    if (engine::Text* text = _progressBarText.Get())
        text->SetText(_hideProgress ? std::to_string(completed) : CountText::OutOf(completed, total));
}

void GameProgressView::SetProgress(int completed, int total) {
    SetProgressText(completed, total);
    // A total of zero or less gives 0 instead of a division by zero, and the casts keep 3 of 12
    // from becoming 0 in integer division: it gives 0.25. With the modes off the numbers don't
    // matter and the bar is full.
    const float fraction = _hideProgress ? 1.0f : (total > 0 ? static_cast<float>(completed) / static_cast<float>(total) : 0.0f);
    const bool shown = fraction > ProgressFillShownEpsilon;
    SetFillShown(shown);
    // Only a visible fill gets the minimum: 1 of 20 is 0.05 and shows as 0.1, while 0 of 20 sets
    // the bar to 0.
    if (engine::Slider* bar = _progressBar.Get()) bar->SetValue(shown ? std::max(fraction, _minProgress) : 0.0f);
}

void GameProgressView::ActivateParticles() {
    if (engine::GameObject* particles = _particles.Get()) particles->SetActive(true);
}

void GameProgressView::EnableProgressParticles(bool enabled) {
    if (engine::GameObject* particles = _particlesProgress.Get()) particles->SetActive(enabled);
}

engine::Task<void> GameProgressView::AnimateProgressChange() {
    // A target of 0 still counts as pending; only a negative one means there is nothing to do.
    if (_animateTo < 0) co_return;
    const float target = std::max(_animateTo, _minProgress);
    // The target is cleared before any wait, so a second call made during the tween finds nothing
    // pending and leaves the running tween alone.
    _animateTo = -1;
    // The particles stay on when this method ends; EnableProgressParticles(false) turns them off.
    EnableProgressParticles(true);
    SetFillShown(true);
    engine::Slider* bar = _progressBar.Get();
    if (!bar) co_return;
    // With the modes off the bar is full whatever the target was, so it jumps there without sound
    // or tween.
    if (_hideProgress) {
        bar->SetValue(1);
        co_return;
    }
    if (_metaWrqMainScreenAudioPresenter) _metaWrqMainScreenAudioPresenter->PlayBarChargeSfx();
    // The callbacks outlive this stretch of code, so they check a reference to the slider on each
    // use.
    engine::Ref<engine::Slider> ref(bar);
    _progressTween.Kill();
    _progressTween = engine::Tweens::To([ref] { return ref ? ref->Value() : 0.0f; },
                                        [ref](float value) {
                                            if (ref) ref->SetValue(value);
                                        },
                                        target, AnimateSeconds);
    _progressTween.SetLink(GetGameObject());
    // The task ends with the tween, which lets a caller await the bar before its next step.
    co_await _progressTween.AwaitCompletion();
}

void GameProgressView::ResetModeCards(bool allRecipesCollected) {
    if (engine::Animator* animator = _flyingItemAnimator.Get()) animator->SetTrigger(ResetTriggerName);
    // This switches only the container. Whether the text shows a bare count still depends on the
    // last EnableGameModes call.
    if (engine::GameObject* modes = _gameModesContainer.Get()) modes->SetActive(!allRecipesCollected);
}

engine::Task<void> GameProgressView::AnimateNewModeRevealed() {
    if (_metaWrqMainScreenAudioPresenter) _metaWrqMainScreenAudioPresenter->PlayPackSparklesSfx();
    if (engine::Animator* animator = _flyingItemAnimator.Get()) animator->SetTrigger(NewRecipeTriggerName);
    // The wait covers the whole NewRecipe state, so the modes disappear only after the reveal has
    // played. The token ties the wait to this object, whose members are read next.
    co_await engine::Delay(RevealSeconds, false, GetGameObject().GetCancellationTokenOnDestroy());
    if (engine::GameObject* modes = _gameModesContainer.Get()) modes->SetActive(false);
}

void GameProgressView::ConfigureHat(const engine::RectTransform& hat) {
    engine::RectTransform* item = _flyingItem.Get();
    if (!item) return;
    // Position and rotation are copied so that the flight starts exactly where the hat is seen;
    // call this before the flight, which begins from wherever the item stands.
    item->SetPosition(hat.Position());
    item->SetRotation(hat.Rotation());
    item->SetLocalScale(hat.LocalScale());
    item->SetSizeDelta(hat.Size());
}

engine::Task<void> GameProgressView::AnimateItemFlyToGameProgress(int rewardsCount, int rewardsTotal) {
    // The target is stored before the checks below, so AnimateProgressChange has its value even
    // when there is no item to fly. For example, 5 of 20 stores 0.25.
    _animateTo = rewardsTotal > 0 ? static_cast<float>(rewardsCount) / static_cast<float>(rewardsTotal) : 0.0f;
    engine::RectTransform* item = _flyingItem.Get();
    engine::RectTransform* target = _flyToPoint.Get();
    if (!item || !target) co_return;
    if (engine::Animator* animator = _flyingItemAnimator.Get()) animator->SetEnabled(true);
    item->GetGameObject().SetActive(true);
    engine::Ref<GameProgressView> self(this);
    // The sound waits as long as the flight's opening interval (47/60, about 0.78 s), so it plays
    // as the item sets off.
    engine::Tweens::DelayedCall(FlyDelaySeconds, [self] {
        if (self && self->_metaWrqMainScreenAudioPresenter) self->_metaWrqMainScreenAudioPresenter->PlayRibbonImpactSfx();
    }, true).SetLink(GetGameObject());
    // The item lands on the fly-to point wherever the two sit in the hierarchy.
    const engine::Vector3 landing = target->Position();
    // The landing point was read once above, so a target that moves during the flight isn't
    // followed.
    engine::Ref<engine::RectTransform> flying(item);
    engine::Sequence fly = engine::Tweens::Sequence();
    // The item rests for 47/60 s and then flies for 16/60 s, 1.05 s in all.
    fly.AppendInterval(FlyDelaySeconds);
    fly.Append(engine::Tweens::To([flying] { return flying ? flying->Position().y : 0.0f; },
                                  [flying](float y) {
                                      if (flying) flying->SetPosition({flying->Position().x, y, flying->Position().z});
                                  },
                                  landing.y, FlySeconds)
                   .SetEase(engine::Ease::InBack));
    // Joined to the y tween, this one runs beside it. Each writes its own axis and keeps the
    // other's current value, and as both share one ease and duration the item moves along a
    // straight line.
    fly.Join(engine::Tweens::To([flying] { return flying ? flying->Position().x : 0.0f; },
                                [flying](float x) {
                                    if (flying) flying->SetPosition({x, flying->Position().y, flying->Position().z});
                                },
                                landing.x, FlySeconds)
                 .SetEase(engine::Ease::InBack));
    // The item is hidden but stays at the landing point, so the next flight needs ConfigureHat
    // first to start from the hat again.
    fly.AppendCallback([flying] {
        if (flying) flying->GetGameObject().SetActive(false);
    });
    fly.SetLink(GetGameObject());
    co_await fly.AwaitCompletion();
}

void GameProgressView::SetFillShown(bool shown) {
    if (engine::RectTransform* fill = _progressFill.Get()) fill->GetGameObject().SetActive(shown);
}

bool GameProgressView::IsFillShown() const {
    const engine::RectTransform* fill = _progressFill.Get();
    // This reads the fill's own active flag, the one SetFillShown sets.
    return fill && fill->GetGameObject().ActiveSelf();
}

}  // namespace parlor
