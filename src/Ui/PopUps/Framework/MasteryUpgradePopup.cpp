/*
 * Builds the mastery badge popup's template and runs its timing. Preparation queues the logo, the
 * newly unlocked badge and the badge before it; the old picture goes on screen while the new
 * sprite name waits in a member. When the opening ends, the reveal trigger starts the animation,
 * whose event swaps the picture, and a separate wait unlocks the dismiss tap. The animator and the
 * popup meet only through the trigger and event names, so both sides must use the same constants.
 */
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"

#include <memory>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/Mastery/MasteryProgressionEntry.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// The controller rests in Idle and enters Reveal when the trigger is set, so nothing moves before
// OnOpenFinished sets it.
std::shared_ptr<const engine::AnimatorController> RevealController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The trigger is declared under the same name that the transition tests and OnOpenFinished
    // sets.
    controller->Trigger(MasteryUpgradePopup::RevealTrigger);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true).AddState("Reveal", 0.8f);
    // This event is what swaps the badge: Init listens for exactly this name, and without it the
    // old picture would stay.
    layer.GetState("Reveal").events.push_back({0.4f, MasteryUpgradePopup::ExchangeSpriteEvent});
    layer.AddTransition("Idle", "Reveal").When(MasteryUpgradePopup::RevealTrigger);
    return controller;
}

}  // namespace

void MasteryUpgradePopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::MasteryUpgradePopupAsset, [](engine::GameObject& root) {
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<MasteryUpgradePopup>();
        Views views;
        // The whole screen is the dismiss button; the prompt says so once it may be used.
        views.TapToDismissButton = FrameworkPopupLayout::BackdropButton(root, DismissButtonId, {0.1f, 0.08f, 0.2f, 0.85f});
        views.LogoImage = PopUpLayout::Picture(root, "Logo", "rounded_rect", {0, 640}, {700, 240}, engine::Color::White());
        // The badge picture shows in its own colours.
        views.BadgeImage = PopUpLayout::Picture(root, "Badge", "star", {0, 200}, {460, 460}, engine::Color::White());
        // The animator sits on the badge's own object, not on the root.
        auto* animator = views.BadgeImage.Get()->GetGameObject().AddComponent<engine::Animator>();
        animator->SetController(RevealController());
        views.RevealAnimator = animator;
        views.UnlockText = PopUpLayout::Label(root, "Unlocked", 72, -150, 1000);
        views.UnlockText.Get()->SetBold(true);
        views.UnlockText.Get()->SetColor(engine::Color::White());
        views.RequiredLevelText = PopUpLayout::Label(root, "RequiredLevel", 56, -330, 1000);
        views.RequiredLevelText.Get()->SetColor(engine::Color::White());
        engine::GameObject* prompt = PopUpLayout::Box(root, "TapToContinue", {0, -700}, {900, 100});
        views.TapToDismissGroup = prompt->AddComponent<engine::CanvasGroup>();
        engine::Text* promptText = PopUpLayout::Label(*prompt, "Text", 52, 0, 900);
        promptText->SetText("Tap to continue");
        promptText->SetColor(engine::Color::White());
        popup->SetViews(std::move(views));
    });
}

// Looks up both providers here because PrepareInternal uses them without a check. The reveal is
// optional: with no animator there is no event to listen to.
void MasteryUpgradePopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    _masteryDataProvider = &context.GetService<MasteryDataProvider>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    if (engine::Animator* reveal = _views.RevealAnimator.Get())
        _revealEvent = reveal->Event().Connect([this](const std::string& name) {
            // The handler receives the name of the event raised, so others are passed over.
            if (name == ExchangeSpriteEvent) OnExchangeSpriteAnimationEvent();
        });
}

// Fills the views and queues the picture loads as prepare tasks instead of awaiting them here.
engine::Task<void> MasteryUpgradePopup::PrepareInternal() {
    if (UiButton* dismiss = _views.TapToDismissButton.Get()) SubscribeButton(*dismiss, [this] { OnDismissClicked(); });
    // The prompt starts invisible and fades in when AllowDismissAfterWait lets the tap through.
    if (engine::CanvasGroup* prompt = _views.TapToDismissGroup.Get()) prompt->SetAlpha(0);
    const MiniGameType type = Params()->MiniGameType;
    if (const MinigameConfig* config = _levelProgressionDataProvider->GetMinigameConfig(type))
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->TextLogoSprite, _views.LogoImage));
    // The lookup writes the badge's position here; -1 stands for no position and also fails the
    // test for a previous badge below.
    std::int32_t index = -1;
    const MasteryProgressionEntry* badge = _masteryDataProvider->GetCurrentlyUnlockedBadge(type, index);
    // Without a badge there is nothing to celebrate, so preparation fails with the mini-game's
    // name in the message.
    if (!badge) throw std::runtime_error("[MasteryUpgradePopup] " + std::string(MiniGameTypeName(type)) + " has no badge");
    AddPrepareTask(LoadNewBadgeSprite(badge->BadgeSprite));
    // At index 3 the badge at index 2 is shown first. At index 0 there is none before it, so the
    // new badge is on screen from the start and the swap changes nothing visible.
    const MasteryProgressionEntry* previous = index >= 1 ? _masteryDataProvider->GetBadgeAtIndex(type, index - 1) : nullptr;
    AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(previous ? previous->BadgeSprite : badge->BadgeSprite, _views.BadgeImage));
    if (engine::Text* required = _views.RequiredLevelText.Get()) required->SetText("Reach level " + std::to_string(badge->RequiredWins));
    if (engine::Text* unlock = _views.UnlockText.Get()) unlock->SetText(badge->BadgeName + " Mastery Unlocked!");
    co_return;
}

// Keeps the loaded sprite's name and leaves the image alone, so the new badge isn't given away
// before the reveal. The reference is taken by value because the coroutine may outlive the
// caller's argument.
engine::Task<void> MasteryUpgradePopup::LoadNewBadgeSprite(VTSpriteReference sprite) {
    engine::Task<std::string> load = AssetReferencesExtensions::Load(std::move(sprite));
    _newBadgeSprite = co_await load;
}

// An empty name means the new sprite hasn't been loaded, and the picture already shown is kept.
void MasteryUpgradePopup::OnExchangeSpriteAnimationEvent() {
    if (engine::Image* badge = _views.BadgeImage.Get(); badge && !_newBadgeSprite.empty()) badge->SetSprite(_newBadgeSprite);
}

// The reveal and the wait start together and run independently; dismissal doesn't wait for the
// animation to end.
void MasteryUpgradePopup::OnOpenFinished() {
    if (engine::Animator* reveal = _views.RevealAnimator.Get()) reveal->SetTrigger(RevealTrigger);
    AllowDismissAfterWait().Forget();
}

engine::Task<void> MasteryUpgradePopup::AllowDismissAfterWait() {
    // The token ties the wait to this object's life, as the code after it touches members.
    engine::CancellationToken destroyed = GetGameObject().GetCancellationTokenOnDestroy();
    co_await engine::Delay(_views.WaitToDismissTime, false, destroyed);
    // Set before the fade starts, so a tap counts while the prompt is still appearing.
    _canDismiss = true;
    if (engine::CanvasGroup* prompt = _views.TapToDismissGroup.Get()) UiTweens::Fade(*prompt, 1, PromptFadeSeconds);
}

// A tap before the wait is over is dropped, not remembered; after the first accepted tap, further
// ones do nothing.
void MasteryUpgradePopup::OnDismissClicked() {
    if (!_canDismiss || _isClosing) return;
    _isClosing = true;
    Close(VoidType{}, true).Forget();
}

}  // namespace parlor
