/*
 * Builds the new-recipe popup and runs its card through flight, reveal and collect. The template
 * leaves the card at its resting place, OnAwakeAdHoc remembers that place, Configure may move the
 * card away, and OnShowEnd tweens it back, so these steps depend on that order. One button serves
 * both taps: `_isHidden` decides whether a press turns the card over or emits `OnBtnClicked`. The
 * audio presenter is optional, and each sound is skipped without it.
 */
#include "Ui/PopUps/NewRecipePopUpView.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Services/AudioService/MetaWrqMainScreenAudioPresenter.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/AnimatorStateVisibility.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

constexpr const char* RevealedState = "Revealed";

// Two states joined by a single transition, from Hidden to Revealed on the trigger. There is no
// way back, so a card that has been turned stays turned.
std::shared_ptr<const engine::AnimatorController> RevealController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger(NewRecipePopUpView::RevealTriggerName);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Hidden", 1, true).AddState(RevealedState, 1, true);
    layer.AddTransition("Hidden", RevealedState).When(NewRecipePopUpView::RevealTriggerName);
    return controller;
}

}  // namespace

// Hashed once from the same name that the controller registers, so the trigger set on a press and
// the one in the transition cannot drift apart.
const int NewRecipePopUpView::RevealTrigger = engine::Animator::StringToHash(RevealTriggerName);

void NewRecipePopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<NewRecipePopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1200});
        view->_title = PopUpLayout::Label(panel, "Title", 88, 500);
        view->_title->SetText("A new recipe!");
        view->_title->SetBold(true);
        engine::GameObject* card = PopUpLayout::Box(panel, "FlyingCard", {0, 90}, {420, 560});
        view->_flyingCard = card->GetComponent<engine::RectTransform>();
        PopUpLayout::Picture(*card, "Back", "rounded_rect", {0, 0}, {420, 560}, {0.45f, 0.35f, 0.6f, 1});
        engine::Image* frame = PopUpLayout::Picture(*card, "CardFrame", "rounded_rect", {0, 0}, {420, 560}, {0.97f, 0.85f, 0.45f, 1});
        view->_cardFrame = frame;
        // The picture is a child of the frame, so it appears and disappears together with it.
        view->_card = PopUpLayout::Picture(frame->GetGameObject(), "Card", "star", {0, 0}, {300, 300}, {0.85f, 0.45f, 0.1f, 1});
        auto* animator = card->AddComponent<engine::Animator>();
        animator->SetController(RevealController());
        view->_animator = animator;
        // Face down until the first tap, also when no recipe data configures it.
        view->_isHidden = true;
        // Ties the frame to the Revealed state. The card's back is a sibling of the frame and
        // stays visible, which is what the player sees before the reveal.
        card->AddComponent<AnimatorStateVisibility>()->Set(animator, RevealedState, &frame->GetGameObject());
        view->_description = PopUpLayout::Label(panel, "Description", 52, -300);
        view->_description->SetText("Tap to open it");
        view->_btn = PopUpLayout::Button(panel, "Button", std::string(ScreenIds::NewRecipyPopUp) + ".Primary", "Open", {0, -470},
                                         PopUpLayout::Confirm);
        view->AddButtonEvent(view->_btn.Get(), view->_pressed);
        // Presses pass through the private `_pressed` first, so that OnButtonPressed can swallow
        // the first one. The signal is a member of the view, which is why the handler can hold a
        // plain pointer to it.
        view->_pressed.Connect([view] { view->OnButtonPressed(); }).Release();
    });
}

void NewRecipePopUpView::OnAwakeAdHoc() {
    // Has to read the position before Configure moves the card; otherwise the flight would end
    // where it began.
    if (engine::RectTransform* card = _flyingCard.Get()) _flyingCardTargetAnchoredPosition = card->AnchoredPosition();
}

void NewRecipePopUpView::ResolveServices(ContextBase& context) {
    ButtonEventsPopUpView::ResolveServices(context);
    _metaWrqMainScreenAudioPresenter = context.TryGetService<MetaWrqMainScreenAudioPresenter>();
}

// Empty sprite keys keep the template's pictures. With a null `recipeFlyFrom` the card stays at
// its resting place, so the flight has no distance to cover.
void NewRecipePopUpView::Configure(const std::string& icon, const std::string& iconFrame, const engine::Transform* recipeFlyFrom) {
    if (engine::Image* card = _card.Get(); card && !icon.empty()) card->SetSprite(icon);
    if (engine::Image* frame = _cardFrame.Get(); frame && !iconFrame.empty()) frame->SetSprite(iconFrame);
    // The start is set through the transform's position because the source may sit under another
    // parent, while the flight itself runs in anchored coordinates.
    if (engine::RectTransform* card = _flyingCard.Get(); card && recipeFlyFrom) card->SetPosition(recipeFlyFrom->Position());
    _isHidden = true;
}

void NewRecipePopUpView::OnShowEnd() {
    if (_metaWrqMainScreenAudioPresenter) _metaWrqMainScreenAudioPresenter->PlayCardAppearenceSfx();
    engine::RectTransform* card = _flyingCard.Get();
    if (!card) return;
    // Frame counts are taken at 60 per second: 26 frames give about 0.43 seconds.
    const float seconds = FlyFrames / 60.0f;
    // Stops an earlier flight, so two sequences don't pull the same card.
    _fly.Kill();
    engine::Sequence fly = engine::Tweens::Sequence();
    // Both axes start at time 0 and last equally long, but their different eases bend the path
    // into a curve.
    fly.Insert(0, UiTweens::AnchorPosY(*card, _flyingCardTargetAnchoredPosition.y, seconds).SetEase(engine::Ease::OutBack));
    fly.Insert(0, UiTweens::AnchorPosX(*card, _flyingCardTargetAnchoredPosition.x, seconds).SetEase(engine::Ease::InOutBack));
    fly.SetLink(card->GetGameObject());
    _fly = fly;
}

// The first press flips the card and returns without telling the presenter; the next one emits the
// signal that leads to the close.
void NewRecipePopUpView::OnButtonPressed() {
    if (_isHidden) {
        _isHidden = false;
        if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(RevealTrigger);
        if (MetaWrqMainScreenAudioPresenter* audio = _metaWrqMainScreenAudioPresenter) {
            audio->PlayPackOpenSfx();
            _shineSfxEmitter = audio->PlayShineSfx();
            engine::Ref<NewRecipePopUpView> self(this);
            // Plays 49 / 60, about 0.82 seconds, after the tap. The callback holds a Ref and
            // checks it, since the view may be gone by then.
            _revealSound = engine::Tweens::DelayedCall(RevealSoundFrames / 60.0f, [self] {
                if (self && self->_metaWrqMainScreenAudioPresenter) self->_metaWrqMainScreenAudioPresenter->PlayMagicalExplosionCardRevealSfx();
            }, true);
            _revealSound.SetLink(GetGameObject());
        }
        return;
    }
    OnBtnClicked.Emit();
    if (_metaWrqMainScreenAudioPresenter) _metaWrqMainScreenAudioPresenter->PlayCardCollectSfx();
}

void NewRecipePopUpView::OnWindowHideCompleted() {
    // The shine begins at the reveal and runs on while the player looks at the card, so it is
    // stopped here once the window is hidden. Without a reveal the emitter is null and nothing
    // happens.
    if (PooledEmitter* shine = _shineSfxEmitter.Get()) shine->Stop();
    _shineSfxEmitter = nullptr;
}

}  // namespace parlor
