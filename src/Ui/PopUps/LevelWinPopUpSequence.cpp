/*
 * Builds the win animation up front as two timelines: tweens fill the time, and callbacks between
 * them switch objects, play sounds and raise the view's signals. The first ends by setting the
 * view's waiting flag and emitting OnGiftSlotReady, and the second stays paused until
 * ResumeAfterGiftSlot plays it. Callbacks look the view up again through a reference and do
 * nothing once it is gone. Where the star or the next button is missing, an interval of the same
 * length takes its place, so the later steps keep their timing.
 */
#include "Ui/PopUps/LevelWinPopUpSequence.h"

#include <string>

#include "Services/AudioService/IGlobalAudio.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/LevelWinPopUpParts.h"
#include "Ui/PopUps/LevelWinPopUpView.h"
#include "Utilities/CountText.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

std::pair<engine::Sequence, engine::Sequence> LevelWinPopUpSequence::Build(LevelWinPopUpView& owner) {
    // Precondition: Configure has filled the parameters. BuildMainSequence returns before calling
    // here when it has not.
    const LevelWinPopUpView::Param& p = *owner._params;
    const LevelWinPopUpView::Views& v = owner._views;
    const bool unlocked = p.UnlockedGame();
    engine::Ref<LevelWinPopUpView> self(&owner);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The link ends the timeline with the view's object. The tweens below capture the star and the
    // slider as raw pointers, so they must not outlive it.
    sequence.SetLink(owner.GetGameObject());
    // 2. The star grows in the middle with the slider.
    if (engine::RectTransform* star = v.StarRewardMoveTransform)
        sequence.Append(UiTweens::Scale(*star, {1, 1, 1}, LevelWinPopUpView::StarGrowSeconds).SetEase(engine::Ease::OutBack));
    else
        sequence.AppendInterval(LevelWinPopUpView::StarGrowSeconds);
    if (v.UnlockGameSlider)
        sequence.Join(UiTweens::ScaleFromTo(v.UnlockGameSlider->GetTransform(), {0, 0, 0}, {1, 1, 1}, LevelWinPopUpView::StarGrowSeconds)
                          .SetEase(engine::Ease::OutBack));
    // Inserted at time 0 so that the effects and the sound start with the growth; an appended
    // callback would fire only after the star is full size.
    sequence.InsertCallback(0, [self] {
        LevelWinPopUpView* view = self.Get();
        if (!view) return;
        if (engine::UiParticleEmitter* burst = view->_views.StarAppearBurstEffect) burst->Play();
        if (engine::UiParticleEmitter* glow = view->_views.StarGlowBehindEffect) {
            glow->GetGameObject().SetActive(true);
            glow->Play();
        }
        if (view->_globalAudio && view->_views.StarAppearClip) view->_globalAudio->PlaySfx(view->_views.StarAppearClip, false);
    });
    // 3. The daily goals, when nothing was unlocked.
    if (!unlocked)
        sequence.AppendCallback([self] {
            // With an unlock this step is left out, and the goals group keeps the zero alpha that
            // SpawnDailyGoalsAsync gave it.
            if (LevelWinPopUpView* view = self.Get()) view->PlayDailyGoals();
        });
    // 4.
    sequence.AppendCallback([self, unlocked] {
        // The signal goes out once the star has grown, a second before it flies. The buttons' own
        // growth comes later, in the second timeline.
        if (LevelWinPopUpView* view = self.Get()) view->OnNextButtonAppear.Emit(unlocked);
    });
    // 5, 6. The star flies into the slider.
    sequence.AppendInterval(1);
    if (engine::RectTransform* star = v.StarRewardMoveTransform) {
        // The same half second is written out as 0.5f in the interval for a missing star and in
        // the arrive clip's offset below, so a change here must be made in those places too.
        const float flight = 0.5f;
        // The star's own position is read as the tween runs, but the target's is read now, while
        // the timeline is being built. Later moves of the slider do not change where the star
        // lands.
        if (engine::RectTransform* target = v.StarRewardMoveTransformTarget)
            sequence.Append(engine::Tweens::To([star] { return star->Position(); }, [star](engine::Vector3 at) { star->SetPosition(at); },
                                               target->Position(), flight)
                                .SetTarget(*star)
                                .SetEase(engine::Ease::InBack));
        else
            sequence.AppendInterval(flight);
        // The turn and the shrink are joined to the flight, so the star reaches zero size just as
        // it reaches the target.
        sequence.Join(UiTweens::Rotation(*star, -45, flight).SetEase(engine::Ease::InBack));
        sequence.Join(UiTweens::Scale(*star, {0, 0, 0}, flight).SetEase(engine::Ease::InBack));
    } else {
        sequence.AppendInterval(0.5f);
    }
    // Duration() less the half-second flight is the moment of take-off, so the clip starts with
    // the flight and runs into the arrival. With a growth time of G, that is G + 1 seconds in.
    sequence.InsertCallback(sequence.Duration() - 0.5f, [self] {
        LevelWinPopUpView* view = self.Get();
        if (view && view->_globalAudio && view->_views.StarTweenArriveClip) view->_globalAudio->PlaySfx(view->_views.StarTweenArriveClip, false);
    });
    // 7. It arrives.
    sequence.AppendCallback([self] {
        LevelWinPopUpView* view = self.Get();
        if (!view) return;
        if (engine::UiParticleEmitter* glow = view->_views.StarGlowBehindEffect) glow->Stop(true);
        if (engine::GameObject* burst = view->_views.StarRewardArriveParticleBurst) {
            burst->SetActive(true);
            if (auto* particles = burst->GetComponent<engine::UiParticleEmitter>()) particles->Play();
        }
        // The star is already at zero scale here; switching its object off also takes the glow and
        // the burst beneath it away.
        LevelWinPopUpParts::SetActive(view->_views.StarRewardMoveTransform, false);
        if (view->_hapticsService) view->_hapticsService->PlayHaptic(HapticEffect::RewardItemArrived);
    });
    // 8, 9. The slider advances by the star.
    if (!p.isEndOfContent && v.UnlockGameSlider) {
        engine::Slider* slider = v.UnlockGameSlider;
        // Configure left the slider one star behind, so this moves it by a single star. With 3
        // stars gained of 5 needed, it goes from 2 to 3 on a scale of 5.
        sequence.Append(engine::Tweens::To([slider] { return slider->Value(); }, [slider](float value) { slider->SetValueWithoutNotify(value); },
                                           static_cast<float>(p.gainedStars), 0.5f)
                            .SetTarget(*slider));
        // Placed at the start of the half-second advance just appended, so the sparkles run while
        // the bar moves.
        sequence.InsertCallback(sequence.Duration() - 0.5f, [self] {
            if (LevelWinPopUpView* view = self.Get()) LevelWinPopUpParts::SetActive(view->_views.UnlockGameSliderParticleBoost, true);
        });
    }
    // Composed now and captured by value, so the callback does not depend on the view's parameters
    // later. At the end of content the bar stays full and only the number changes, for instance
    // from 11 to 12.
    const std::string sliderText = p.isEndOfContent ? std::to_string(p.endOfContentStars) : CountText::OutOf(p.gainedStars, p.neededStars);
    sequence.AppendCallback([self, sliderText] {
        if (LevelWinPopUpView* view = self.Get()) LevelWinPopUpParts::SetText(view->_views.UnlockGameSliderText, sliderText);
    });
    // 10. The gift slot: what follows waits for the presenter.
    sequence.AppendCallback([self] {
        LevelWinPopUpView* view = self.Get();
        if (!view) return;
        // Set before the signal: a handler may call ResumeAfterGiftSlot at once, and that call
        // leaves the second timeline paused unless the flag is already true.
        view->_isWaitingAtGiftSlot = true;
        view->OnGiftSlotReady.Emit();
    });

    engine::Sequence after = engine::Tweens::Sequence();
    after.SetLink(owner.GetGameObject());
    // Paused as soon as it is created, so it cannot start while the first timeline is still
    // running.
    after.Pause();
    // 11. The stars still needed, and the first star's explanation.
    if (!unlocked) {
        if (v.StarsToUnlockText) after.Append(UiTweens::Scale(v.StarsToUnlockText->GetTransform(), {1, 1, 1}, 0.2f));
        if (engine::CanvasGroup* box = v.FirstStarGrantedTutorialBox) {
            // The fade takes its 0.2 seconds even when this is not the first star. Configure has
            // then switched the box off and nothing raises its zero scale, so the step only adds
            // time.
            after.Append(UiTweens::Fade(*box, 1, 0.2f).SetEase(&UiTweens::OutExpo));
            if (p.isFirstStartGranted) after.Join(UiTweens::Scale(box->GetTransform(), {1, 1, 1}, 0.2f).SetEase(&UiTweens::OutExpo));
        }
    }
    // 12. The unlock celebration and the choice.
    if (unlocked) {
        after.AppendCallback([self] {
            LevelWinPopUpView* view = self.Get();
            if (!view) return;
            if (engine::Animator* slider = view->_views.SliderAnimator) slider->SetTrigger(LevelWinPopUpView::TickCheckbox);
            if (engine::Animator* popup = view->_views.ViewAnimator) popup->SetTrigger(LevelWinPopUpView::ShowUnlock);
            LevelWinPopUpParts::SetActive(view->_views.UnlockedTitleText, true);
        });
        // Nothing has added length to this timeline yet in the unlock case, so the sound falls at
        // time 0 together with the triggers above.
        after.InsertCallback(after.Duration(), [self] {
            LevelWinPopUpView* view = self.Get();
            if (view && view->_globalAudio && view->_views.NewMinigameUnlockedClip)
                view->_globalAudio->PlaySfx(view->_views.NewMinigameUnlockedClip, false);
        });
        after.AppendInterval(1);
        after.AppendCallback([self] {
            LevelWinPopUpView* view = self.Get();
            if (!view) return;
            LevelWinPopUpParts::SetScale(view->_views.UnlockGameImage, 1);
            if (engine::Animator* picture = view->_views.UnlockGameAnimator) picture->SetTrigger(LevelWinPopUpView::Unlock);
        });
        after.AppendInterval(0.5f);
        // The timeline is 1.5 seconds long at this point, so the sparkles start at 1.0, the moment
        // the picture gets its trigger. The choice follows at 2.8 seconds, after the next
        // interval.
        after.InsertCallback(after.Duration() - 0.5f, [self] {
            if (LevelWinPopUpView* view = self.Get()) LevelWinPopUpParts::SetActive(view->_views.UnlockGameImageParticleBoost, true);
        });
        after.AppendInterval(1.3f);
        after.AppendCallback([self] {
            LevelWinPopUpView* view = self.Get();
            if (!view) return;
            // The reference is empty when loading failed, when no config matched the unlocked
            // game, or when the widget is still being made.
            if (MinigameUnlockDecisionWidget* decision = view->_decisionWidget.Get()) {
                decision->Play();
                return;
            }
            // Without the choice (its template failed) the player still goes on or home.
            for (engine::Component* button : {static_cast<engine::Component*>(view->_views.NextBtn),
                                              static_cast<engine::Component*>(view->_views.HomeBtn)})
                if (button) UiTweens::Scale(button->GetTransform(), {1, 1, 1}, 0.3f);
        });
    }
    // 13. The buttons.
    if (!unlocked || p.isFirstStartGranted) {
        // The interval gives the home button and the bubble a 0.3 second step to join when there
        // is no next button, and keeps the hands after it.
        if (v.NextBtn) after.Append(UiTweens::Scale(v.NextBtn->GetTransform(), {1, 1, 1}, 0.3f));
        else after.AppendInterval(0.3f);
        // On the first game unlock Configure has switched the home button off, so the next button
        // grows without company.
        if (!p.isFirstGameUnlock) {
            if (v.HomeBtn) after.Join(UiTweens::Scale(v.HomeBtn->GetTransform(), {1, 1, 1}, 0.3f));
            if (v.NewGameButtonBubble) after.Join(UiTweens::Scale(v.NewGameButtonBubble->GetTransform(), {1, 1, 1}, 0.3f));
        }
    }
    // 14. The hands.
    if (p.isFirstStartGranted)
        after.AppendCallback([self] {
            if (LevelWinPopUpView* view = self.Get()) LevelWinPopUpParts::SetActive(view->_views.NextButtonTutorialHand, true);
        });
    else if (p.isFirstGameUnlock)
        after.AppendCallback([self] {
            if (LevelWinPopUpView* view = self.Get()) LevelWinPopUpParts::SetActive(view->_views.ClickUnlockedGameTutorialHand, true);
        });
    // 15.
    after.OnComplete([self] {
        if (LevelWinPopUpView* view = self.Get()) {
            // Clearing both handles drops the finished timelines, so IsSequenceRunning no longer
            // reports them.
            view->_sequence = {};
            view->_afterGiftSequence = {};
            view->_hasSequenceEnded = true;
        }
    });
    return {sequence, after};
}

}  // namespace parlor
