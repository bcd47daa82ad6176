/*
 * Builds the gift pop-up, sets its texts and buttons for the kind of gift, and plays the claim
 * animation. The template connects both buttons to the view's signals, so the view reports taps
 * but grants nothing itself. Configure must come before the show, as it also hides the coins
 * counter and the fly particles, and AnimateFly switches the particles on again. The grant reaches
 * the animation as a callback, which is run at the landing.
 */
#include "Ui/PopUps/InfiniteLivesGiftPopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Vantor/TimeFormatHelper.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

void InfiniteLivesGiftPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<InfiniteLivesGiftPopUpView>();
        // Read after UiScreenCommon has set up the root, as this code adds no group there itself.
        // This group covers the whole pop-up, while the one added to the panel below covers the
        // body alone, so the two can fade at different times.
        view->_overlayCanvasGroup = root.GetComponent<engine::CanvasGroup>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1000});
        view->_popupCanvasGroup = panel.AddComponent<engine::CanvasGroup>();
        // The counters hang from the root and not the panel, so the body's own fade and shrink
        // leave them alone.
        engine::GameObject* counters = PopUpLayout::Box(root, "Counters", {0, 800}, {700, 110});
        view->_coinsWidgetView = &MetaWidgetTemplates::BuildCoinsCounter(*PopUpLayout::Box(*counters, "CoinsCounter", {-200, 0}, {320, 110}))
                                      .GetGameObject();
        view->_livesWidgetView = &MetaWidgetTemplates::BuildLivesCounter(*PopUpLayout::Box(*counters, "LivesCounter", {200, 0}, {320, 110}));
        view->_headerText = PopUpLayout::Label(panel, "Header", 88, 360);
        view->_headerText->SetBold(true);
        view->_subHeaderText = PopUpLayout::Label(panel, "SubHeader", 48, 240);
        PopUpLayout::Picture(panel, "Heart", "heart", {0, 40}, {220, 220}, {0.92f, 0.3f, 0.4f, 1});
        view->_infiniteLivesTimerText = PopUpLayout::Label(panel, "Timer", 56, -130, 500);
        view->_flyParticles = &MetaWidgetTemplates::BuildSparkles(root, "FlyParticles", {0, 40})->GetGameObject();
        const std::string id = ScreenIds::LivesGiftPopUp;
        view->_actionBtn = PopUpLayout::Button(panel, "Claim", id + ".Primary", "Claim", {0, -330}, PopUpLayout::Confirm);
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "X", {390, 440}, PopUpLayout::Decline, {110, 110});
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->OnClaimBtnClicked);
    });
}

// The coins counter is hidden for both kinds, since the gift is lives. The end-of-tutorial gift
// also loses its close button, which leaves claiming as the only button to leave by.
void InfiniteLivesGiftPopUpView::Configure(int infiniteLivesTimerInSeconds, GiftKind kind) {
    if (engine::GameObject* coins = _coinsWidgetView.Get()) coins->SetActive(false);
    if (engine::GameObject* particles = _flyParticles.Get()) particles->SetActive(false);
    if (engine::Text* text = _infiniteLivesTimerText.Get()) text->SetText(TimeFormatHelper::FormatDuration(infiniteLivesTimerInSeconds));
    if (UiButton* close = _closeBtn.Get()) close->GetGameObject().SetActive(kind != GiftKind::EndOfTutorialGrant);
    const bool oneTime = kind == GiftKind::OneTimeRefill;
    if (engine::Text* text = _headerText.Get()) text->SetText(oneTime ? OneTimeRefillHeader : EndOfTutorialGrantHeader);
    if (engine::Text* text = _subHeaderText.Get()) text->SetText(oneTime ? OneTimeRefillSubHeader : EndOfTutorialGrantSubHeader);
}

// The landing is timed by the delay alone; the fades are started but not awaited. With the default
// delay the body is gone after 0.25 seconds and onLanded runs at 2, so changing a fade's length
// does not move the moment of the grant.
engine::Task<void> InfiniteLivesGiftPopUpView::AnimateFly(engine::CancellationToken ct, std::function<void()> onLanded) {
    if (engine::GameObject* particles = _flyParticles.Get()) particles->SetActive(true);
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::CanvasGroup* body = _popupCanvasGroup.Get()) {
        // The tween functions hold a checked reference, because they are called on later frames
        // when the group may already be destroyed.
        engine::Ref<engine::CanvasGroup> group(body);
        sequence.Insert(0, engine::Tweens::To([group] { return group ? group->Alpha() : 0.0f; },
                                              [group](float a) { if (group) group->SetAlpha(a); }, 0.0f, 0.25f)
                               .SetEase(engine::Ease::InQuad));
        sequence.Insert(0, engine::Tweens::ScaleLocal(body->GetGameObject().GetTransform(), 0.85f, 0.25f).SetEase(engine::Ease::InQuad));
    }
    if (engine::CanvasGroup* overlay = _overlayCanvasGroup.Get()) {
        engine::Ref<engine::CanvasGroup> group(overlay);
        // Placed at the overlay's own delay: with the default of 1.0 the fade runs from 1 to 1.25
        // seconds, well after the body's.
        sequence.Insert(_overlayHideDelay, engine::Tweens::To([group] { return group ? group->Alpha() : 0.0f; },
                                                              [group](float a) { if (group) group->SetAlpha(a); }, 0.0f, 0.25f)
                                               .SetEase(engine::Ease::InQuad));
    }
    sequence.SetLink(GetGameObject());
    co_await engine::Delay(_landingDelay, false, ct);
    // Runs before the punch, so the counter reacts to a grant that has already been made.
    if (onLanded) onLanded();
    // Looked up only now, after the wait, as the widget could have gone in the meantime.
    if (LivesStateWidget* lives = _livesWidgetView.Get()) {
        engine::Transform& transform = lives->GetGameObject().GetTransform();
        engine::Sequence punch = engine::Tweens::Sequence();
        // The times are frame counts at 60 frames a second: 5 up and 7 down, about 0.08 and 0.12
        // seconds, 0.2 in all. The float divisor matters, since 5 / 60 in integers would be 0.
        punch.Append(engine::Tweens::ScaleLocal(transform, 1.15f, 5 / 60.0f).SetEase(engine::Ease::OutSine));
        punch.Append(engine::Tweens::ScaleLocal(transform, 1.0f, 7 / 60.0f).SetEase(engine::Ease::InSine));
        punch.SetLink(GetGameObject());
        // This wait is not given the token; the punch's link to the view's object is what ties it
        // to the view's life.
        co_await punch.AwaitCompletion();
    }
}

}  // namespace parlor
