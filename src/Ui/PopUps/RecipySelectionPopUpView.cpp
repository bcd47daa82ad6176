/*
 * Builds the recipe card popup and plays the card's entrance. The template places the card below
 * the panel and an empty target box at its final place; Configure may swap the pictures, and
 * OnShowEnd then plays the sound and tweens the card up to the target's height. The sound is
 * optional and depends on the audio presenter that ResolveServices looks up.
 */
#include "Ui/PopUps/RecipySelectionPopUpView.h"

#include "Contexts/ContextBase.h"
#include "Services/AudioService/MetaWrqMainScreenAudioPresenter.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// The target, the card and its frame share this size, so the landed card covers the target box
// exactly.
constexpr engine::Vector2 CardSize{420, 560};
// Where the card starts, below the panel, before it flies onto its target.
constexpr float CardStartY = -900;

}  // namespace

void RecipySelectionPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<RecipySelectionPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1200});
        view->_title = PopUpLayout::Label(panel, "Title", 88, 500);
        view->_title->SetText(TitleText);
        view->_title->SetBold(true);
        // The target draws nothing; it only marks the resting place, so moving this box also moves
        // where the flight ends.
        view->_flyingCardTarget = PopUpLayout::Box(panel, "FlyingCardTarget", {0, 90}, CardSize)->GetComponent<engine::RectTransform>();
        engine::GameObject* card = PopUpLayout::Box(panel, "FlyingCard", {0, CardStartY}, CardSize);
        view->_flyingCard = card->GetComponent<engine::RectTransform>();
        // The frame is a child of the flying card and the picture a child of the frame, so moving
        // the one outer rect carries both.
        engine::Image* frame = PopUpLayout::Picture(*card, "CardFrame", "rounded_rect", {0, 0}, CardSize, {0.97f, 0.85f, 0.45f, 1});
        frame->SetType(engine::ImageMode::Sliced);
        view->_cardFrame = frame;
        view->_card = PopUpLayout::Picture(frame->GetGameObject(), "Card", "icon_star", {0, 0}, {300, 300}, {1, 1, 1, 1});
        view->_description = PopUpLayout::Label(panel, "Description", 52, -300);
        view->_description->SetText(DescriptionText);
        view->_btnClose = PopUpLayout::Button(panel, "Close", std::string(ScreenIds::RecipySelectionPopUp) + ".Secondary", "Close",
                                              {0, -470}, PopUpLayout::Confirm);
        view->AddButtonEvent(view->_btnClose.Get(), view->OnCloseBtnClicked);
    });
}

void RecipySelectionPopUpView::ResolveServices(ContextBase& context) {
    ButtonEventsPopUpView::ResolveServices(context);
    _metaWrqMainScreenAudioPresenter = context.TryGetService<MetaWrqMainScreenAudioPresenter>();
}

void RecipySelectionPopUpView::Configure(const std::string& icon, const std::string& iconFrame) {
    // Each picture is handled on its own, so a config entry with only one key changes only that
    // picture.
    if (engine::Image* card = _card.Get(); card && !icon.empty()) card->SetSprite(icon);
    if (engine::Image* frame = _cardFrame.Get(); frame && !iconFrame.empty()) frame->SetSprite(iconFrame);
}

void RecipySelectionPopUpView::OnShowEnd() {
    if (_metaWrqMainScreenAudioPresenter) _metaWrqMainScreenAudioPresenter->PlayNextLevelRevealSfx();
    engine::RectTransform* card = _flyingCard.Get();
    engine::RectTransform* target = _flyingCardTarget.Get();
    // Checked after the sound, which therefore plays even when there is no card to move.
    if (!card || !target) return;
    // An earlier flight that is still running would write the same position as the new one.
    _fly.Kill();
    // Only y is animated, as card and target share x = 0. From the template's start the card rises
    // from -900 to 90, that is 990 units in 26/60 s (about 0.43 s), and OutBack carries it
    // slightly past the target before it settles.
    _fly = UiTweens::AnchorPosY(*card, target->AnchoredPosition().y, FlySeconds).SetEase(engine::Ease::OutBack).SetLink(card->GetGameObject());
}

}  // namespace parlor
