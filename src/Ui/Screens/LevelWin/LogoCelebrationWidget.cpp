/*
 * Plays the logo's skeletal animation once, with particle effects and an optional sound. SetViews
 * supplies the parts, Init finds the audio service and hides everything, and PlayLogoAnimation
 * then shows the logo, waits for the animation's length and hides it.
 */
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"

#include "Contexts/ContextBase.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

void ShowEffects(const std::vector<engine::Ref<engine::GameObject>>& effects, bool show) {
    for (const auto& effect : effects)
        if (engine::GameObject* object = effect.Get()) {
            // Activated before Play, so that the emitter is started on a live object. Hiding skips
            // the emitter lookup.
            object->SetActive(show);
            if (auto* particles = show ? object->GetComponent<engine::UiParticleEmitter>() : nullptr) particles->Play();
        }
}

}  // namespace

void LogoCelebrationWidget::SetViews(Views views) {
    _skeletonLogo = views.SkeletonLogo;
    _skeletonAnimationName = std::move(views.SkeletonAnimationName);
    _logoAppearClip = std::move(views.LogoAppearClip);
    _skeletonUiEffects.assign(views.SkeletonUiEffects.begin(), views.SkeletonUiEffects.end());
}

// The widget needs no data, so an empty parameter object stands in for it.
void LogoCelebrationWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void LogoCelebrationWidget::Init(ContextBase& context) {
    _globalAudio = context.TryGetService<IGlobalAudio>();
    ShowEffects(_skeletonUiEffects, false);
    if (engine::SkeletonGraphic* logo = _skeletonLogo.Get()) logo->GetGameObject().SetActive(false);
}

engine::Task<void> LogoCelebrationWidget::PlayLogoAnimation(engine::CancellationToken ct) {
    // A reference of its own, checked again after the wait, since the logo may be destroyed in the
    // meantime.
    engine::Ref<engine::SkeletonGraphic> logo = _skeletonLogo;
    if (!logo || !logo->IsValid()) co_return;
    logo->GetGameObject().SetActive(true);
    ShowEffects(_skeletonUiEffects, true);
    std::shared_ptr<engine::TrackEntry> entry = logo->GetAnimationState().SetAnimation(0, _skeletonAnimationName, false);
    if (_globalAudio && _logoAppearClip) _globalAudio->PlaySfx(_logoAppearClip, false);
    // Without a track entry there is no length to wait for, and the logo is hidden at once.
    if (entry) co_await engine::Delay(entry->Duration(), false, ct);
    if (engine::SkeletonGraphic* shown = logo.Get()) shown->GetGameObject().SetActive(false);
}

}  // namespace parlor
