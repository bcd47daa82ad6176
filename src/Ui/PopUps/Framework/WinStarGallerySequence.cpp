/*
 * Builds the timed step sequence that slides the gallery in, launches the won stars and ends with
 * the glow, and handles the particle events in between. Build wires the steps. LaunchStars, run by
 * one of them, arms the emitter and listens for finished particles, and the first of those drives
 * OnStarArrived, which starts the climb and Squash. Finish runs as the last step and takes the
 * listeners down again. The steps and listeners hold weak references to this component and look it
 * up when they run, so a run that outlives the pop-up does nothing to it.
 */
#include "Ui/PopUps/Framework/WinStarGallerySequence.h"

#include <algorithm>
#include <utility>

#include "Services/AudioService/IGlobalAudio.h"
#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/PopUps/Framework/PopupTweenTasks.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Utilities/StepSequence.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

// Part of the work happens at once, not when the sequence plays: the tube is placed at its start
// and the rewards are made transparent during this call. The audio and haptics pointers may be
// null, but otherwise must stay valid until the run is over, as they are kept unowned.
std::shared_ptr<StepSequence> WinStarGallerySequence::Build(WinMinigamePopup& popup, IGlobalAudio* audio, IHapticsService* haptics,
                                                            Mark mark) {
    using Steps = WinMinigamePopup::Steps;
    _popup = &popup;
    _audio = audio;
    _haptics = haptics;
    _mark = std::move(mark);
    const WinMinigamePopup::Views& v = popup.GetViews();
    engine::Ref<WinStarGallerySequence> self(this);
    // Looks the component up on each call, so a step that starts after its destruction, or with no
    // mark callback given, records nothing.
    auto marked = [self](const char* step) {
        if (WinStarGallerySequence* sequence = self.Get(); sequence && sequence->_mark) sequence->_mark(step);
    };
    std::shared_ptr<StepSequence> g = StepSequence::Get();
    g->AppendInterval(WinMinigamePopup::GalleryDelaySeconds);
    if (engine::RectTransform* tube = v.TubeScrollViewRt.Get()) {
        tube->GetGameObject().SetActive(true);  // an unlock choice hid it
        // Only x is moved to the start; the y from the layout is kept, since the step below tweens
        // x alone.
        tube->SetAnchoredPosition({WinMinigamePopup::TubeStartX, tube->AnchoredPosition().y});
    }
    // The reference and the target x are copied into the step, because `v` belongs to the pop-up
    // and must not be read once that may be gone.
    g->Append([marked, tube = v.TubeScrollViewRt, to = v.TubeFinalXPos](engine::CancellationToken ct) {
        marked(Steps::GalleryTube);
        return PopupTweenTasks::MoveX(tube, to, WinMinigamePopup::TubeSeconds, ct);
    });
    for (engine::CanvasGroup* group : {v.LevelCompleteText.Get(), v.LevelCompleteHardText.Get(), v.LevelCompleteSuperHardText.Get(),
                                       v.DailyGoalsFadeGroup.Get()})
        g->Join([fade = engine::Ref<engine::CanvasGroup>(group)](engine::CancellationToken ct) {
            return PopupTweenTasks::FadeTo(fade, 0, WinMinigamePopup::CaptionFadeSeconds, 0, ct);
        });
    // The reward is read inside LaunchStars when this step runs, not here, so a change made after
    // Build still counts.
    g->AppendCallback([self, marked] {
        marked(Steps::GalleryStars);
        if (WinStarGallerySequence* sequence = self.Get()) sequence->LaunchStars();
    });
    g->JoinCallback([clip = v.StarTransferAnimation] {
        if (engine::Animator* animator = clip.Get()) animator->Play(WinMinigamePopup::StarIncrementClip);
    });
    if (engine::CanvasGroup* rewards = v.RewardsScrollViewFadeGroup.Get()) rewards->SetAlpha(0);
    g->Join([group = v.RewardsScrollViewFadeGroup](engine::CancellationToken ct) { return PopupTweenTasks::FadeTo(group, 1, 0.5f, 0.3f, ct); });
    // The emitter's duration is read once, at Build, and waited for twice before the glow. A
    // duration of 1.5 gives 3 seconds, and a missing emitter gives none.
    const float starSeconds = v.StarParticles ? v.StarParticles.Get()->Config().duration : 0;
    g->AppendInterval(starSeconds);
    g->AppendInterval(starSeconds);
    // The callback is stored in the sequence itself, so a shared pointer captured there would form
    // a cycle and keep the sequence alive. Return comes last, after which the step touches the
    // sequence no more.
    std::weak_ptr<StepSequence> weak = g;
    g->AppendCallback([self, marked, weak] {
        marked(Steps::GalleryGlow);
        if (WinStarGallerySequence* sequence = self.Get()) sequence->Finish();
        if (std::shared_ptr<StepSequence> played = weak.lock()) played->Return();
    });
    return g;
}

// Everything is set before Play: the burst size, the active object, the cleared first-arrival flag
// and the listener. Playing earlier could lose the first arrival or emit the wrong number of
// stars. The departure effect and the sound do not depend on the star emitter being there.
void WinStarGallerySequence::LaunchStars() {
    WinMinigamePopup* popup = _popup.Get();
    if (!popup) return;
    const WinMinigamePopup::Views& v = popup->GetViews();
    engine::UiParticleEmitter* stars = v.StarParticles.Get();
    if (stars) {
        engine::ParticleSimulation::Settings& settings = stars->Config();
        // One particle a star, all at the start of the emitter's cycle.
        settings.rate = 0;
        // A negative amount counts as zero. A reward of 5 becomes one burst of 5 at time 0, and
        // the zero rate adds no further particles.
        settings.bursts = {{0, std::max(0, popup->StarReward().Amount)}};
        stars->GetGameObject().SetActive(true);
        _firstStarArrived = false;
        engine::Ref<WinStarGallerySequence> self(this);
        _starFinished = stars->ParticleFinished().Connect([self] {
            if (WinStarGallerySequence* sequence = self.Get()) sequence->OnStarArrived();
        });
    }
    if (engine::UiParticleEmitter* departure = v.StarDepartureParticles.Get()) departure->Play();
    if (stars) stars->Play();
    if (_audio) _audio->PlayClaimStarsSfx();
}

// Ends the listening even when the pop-up is already gone, then clears the emitter. DisconnectAll
// drops every listener on both signals, not just the one connected here, so nothing else should
// rely on a connection to them past this step.
void WinStarGallerySequence::Finish() {
    Stop();
    WinMinigamePopup* popup = _popup.Get();
    if (!popup) return;
    const WinMinigamePopup::Views& v = popup->GetViews();
    if (engine::UiParticleEmitter* stars = v.StarParticles.Get()) {
        stars->ParticleFinished().DisconnectAll();
        stars->LastParticleFinished().DisconnectAll();
        stars->GetGameObject().SetActive(false);
    }
    if (StarGalleryContentWidget* gallery = v.StarGalleryContent.Get()) gallery->PlayGlowOnFilledTubeSegments();
}

// Called for each finished particle, but only the first one after a launch gets past the flag; of
// 5 stars, the other 4 return at once. The flag is set before any other work, so the effects
// cannot start twice.
void WinStarGallerySequence::OnStarArrived() {
    if (_firstStarArrived) return;
    _firstStarArrived = true;
    if (_mark) _mark(WinMinigamePopup::Steps::GalleryFirstStar);
    WinMinigamePopup* popup = _popup.Get();
    if (!popup) return;
    const WinMinigamePopup::Views& v = popup->GetViews();
    for (engine::UiParticleEmitter* arrive :
         {v.StarTransferArriveParticles1.Get(), v.StarTransferArriveParticles2.Get(), v.StarTransferArriveParticles3.Get()})
        if (arrive) arrive->Play();
    if (_haptics) _haptics->PlayHaptic(HapticEffect::CoinsArrived);
    StarGalleryContentWidget* gallery = v.StarGalleryContent.Get();
    if (!gallery) return;
    // The climb is not awaited, so it runs alongside the squash. The reward is read again here, so
    // a change during the flight would reach the gallery but not the number of stars already in
    // the air.
    gallery->ApplyProgress(popup->StarReward(), WinMinigamePopup::ClimbSeconds).Forget();
    Squash();
}

// Walks from the pop-up to the indicator's background and gives up quietly if any link of that
// chain is null.
void WinStarGallerySequence::Squash() {
    WinMinigamePopup* popup = _popup.Get();
    StarGalleryContentWidget* gallery = popup ? popup->GetViews().StarGalleryContent.Get() : nullptr;
    StarGalleryIndicatorWidget* indicator = gallery ? gallery->StarGalleryIndicator() : nullptr;
    engine::RectTransform* back = indicator ? indicator->Background() : nullptr;
    if (!back) return;
    // Wider while flatter, then back: each axis has its own tween, the height's a beat behind.
    engine::Ref<engine::RectTransform> squashed(back);
    auto axis = [squashed](int index, float end) {
        auto get = [squashed, index] {
            const engine::RectTransform* rect = squashed.Get();
            return rect ? (index == 0 ? rect->LocalScale().x : rect->LocalScale().y) : 1.0f;
        };
        // Reads the current scale and writes back only its own axis. The width and height tweens
        // overlap in time, so a setter that wrote the whole vector would undo the other's
        // progress.
        auto set = [squashed, index](float value) {
            engine::RectTransform* rect = squashed.Get();
            if (!rect) return;
            engine::Vector3 scale = rect->LocalScale();
            (index == 0 ? scale.x : scale.y) = value;
            rect->SetLocalScale(scale);
        };
        return engine::Tweens::To(get, set, end, 0.1f).SetEase(engine::Ease::InOutSine);
    };
    // In one pass, x goes to 1.08 and y to 0.9 during the first 0.1 seconds, and both return to 1
    // during the next 0.1.
    engine::Sequence squash = engine::Tweens::Sequence();
    squash.Append(axis(0, 1.08f));
    squash.Append(axis(0, 1));
    squash.Insert(0, axis(1, 0.9f));
    squash.Insert(0.1f, axis(1, 1));
    squash.SetLoops(3);
    squash.SetLink(back->GetGameObject());
    // The resting height is taken before the hop starts, and the second tween returns to exactly
    // that value. Called in the middle of a hop, this would take a raised height as the resting
    // one; the first-arrival flag keeps it to one call per launch.
    const float y = back->AnchoredPosition().y;
    engine::Sequence hop = engine::Tweens::Sequence();
    hop.Append(UiTweens::AnchorPosY(*back, y + 15, 0.5f));
    hop.Append(UiTweens::AnchorPosY(*back, y, 0.6f).SetEase(engine::Ease::OutElastic));
    hop.SetLink(back->GetGameObject());
}

}  // namespace parlor
