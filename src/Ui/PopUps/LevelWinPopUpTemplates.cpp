/*
 * Builds the pop-up's object tree in code and collects pointers to its parts in a Views struct,
 * which goes to the LevelWinPopUpView on the same root as the last step. Small helpers make text
 * lines, bubbles, trigger animators and nested templates; the rest is layout in panel coordinates
 * measured from the centre. The template sets the resting layout and switches some effects off,
 * while Configure and the timed sequence decide what shows and when. Register ties the builder to
 * the view's template key.
 */
#include "Ui/PopUps/LevelWinPopUpTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Services/UiManagerService/WindowAnimationType.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/LevelWinPopUpView.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/CustomAnimations/LevelWinPopUpAnimation.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

constexpr engine::Color Ink{0.25f, 0.2f, 0.35f, 1};
// Shared by the slider's background and the home button, so a change shows in both.
constexpr engine::Color Track{0.82f, 0.8f, 0.86f, 1};
constexpr engine::Color Fill{0.3f, 0.7f, 0.35f, 1};
constexpr engine::Color Gold{1.0f, 0.8f, 0.25f, 1};
// Shared by the bubbles and the unlocked title.
constexpr engine::Color Bubble{0.45f, 0.3f, 0.7f, 1};

// An animator whose every trigger moves it into the state of the same name.
std::shared_ptr<const engine::AnimatorController> TriggerController(std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true);
    // The trigger is declared before the transition that tests it, and trigger and state share one
    // name, so a caller only has to list names.
    for (const char* trigger : triggers) {
        controller->Trigger(trigger);
        layer.AddState(trigger, 0.3f);
        layer.AddTransition("", trigger).When(trigger);
    }
    return controller;
}

engine::Animator* AddAnimator(engine::GameObject& object, std::initializer_list<const char*> triggers) {
    auto* animator = object.AddComponent<engine::Animator>();
    // Each call builds its own controller, so two animators with different trigger lists do not
    // affect each other.
    animator->SetController(TriggerController(triggers));
    return animator;
}

engine::Text* Line(engine::GameObject& parent, const char* name, const char* text, float fontSize, engine::Vector2 position,
                   float width) {
    engine::Text* label = PopUpLayout::Label(parent, name, fontSize, position.y, width);
    // Label is given only the vertical position; setting the full position afterwards is what lets
    // a line stand off the centre.
    label->GetGameObject().EnsureRectTransform()->SetAnchoredPosition(position);
    label->SetText(text);
    return label;
}

// A labelled bubble that takes no taps.
engine::GameObject* BubbleBox(engine::GameObject& parent, const char* name, const char* text, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::Image* back = PopUpLayout::Picture(parent, name, "capsule", position, size, Bubble);
    back->SetType(engine::ImageMode::Sliced);
    // The text is kept 10 units clear of either end of the capsule: a bubble 460 wide gets a label
    // 440 wide.
    engine::Text* label = PopUpLayout::Label(back->GetGameObject(), "Text", 34, 0, size.x - 20);
    label->SetText(text);
    label->SetColor(engine::Color::White());
    // The background's object is returned because the label is its child: switching or scaling it
    // affects both together.
    return &back->GetGameObject();
}

engine::GameObject* Nested(engine::GameObject& parent, const char* key) {
    // Looks the key up in the engine's template registry, so the nested templates have to be
    // registered before this pop-up is built.
    return parent.GetEngine().Templates().Instantiate(key, &parent);
}

}  // namespace

void LevelWinPopUpTemplates::Build(engine::GameObject& root) {
    UiScreenCommon& common = UiScreenCommon::AddTo(root);
    auto* view = root.AddComponent<LevelWinPopUpView>();
    LevelWinPopUpView::Views v;
    const std::string id = ScreenIds::LevelWinPopUp;

    engine::GameObject& panel = PopUpLayout::Panel(root, {940, 1400});
    // The board darkens under the panel on the way in and clears on the way out.
    auto* animation = root.AddComponent<LevelWinPopUpAnimation>();
    animation->SetViews(root.GetComponent<engine::Image>(), nullptr, nullptr);
    common.Animator()->SetCustomAnimator(animation);
    // About 0.18 seconds in and 0.25 out. The divisor must stay a float, since 11 / 60 in whole
    // numbers is 0.
    common.SetShowAnimation(WindowAnimationType::Custom, 11 / 60.0f);
    common.SetHideAnimation(WindowAnimationType::Custom, 15 / 60.0f);
    v.MainPopupWindow = &panel;
    // These names are the contract with the view, which fires triggers by the hash of the same
    // strings. A rename on one side alone leaves the animation without its trigger.
    v.ViewAnimator = AddAnimator(panel, {"ShowUnlock"});
    Line(panel, "Title", "Level complete!", 84, {0, 610}, 820)->SetBold(true);
    engine::Text* unlockedTitle = Line(panel, "UnlockedTitle", "New game unlocked!", 60, {0, 510}, 820);
    unlockedTitle->SetColor(Bubble);
    v.UnlockedTitleText = &unlockedTitle->GetGameObject();

    // The unlock target's picture, large, and what the celebration switches on with it.
    engine::Image* picture = PopUpLayout::Picture(panel, "UnlockGame", "white", {0, 320}, {300, 300}, engine::Color::White());
    v.UnlockGameImage = picture;
    // Configure fires Hidden before the pop-up plays, and the celebration fires Unlock after
    // raising the picture's scale from zero.
    v.UnlockGameAnimator = AddAnimator(picture->GetGameObject(), {"Hidden", "Unlock"});
    engine::UiParticleEmitter* pictureBoost = MetaWidgetTemplates::BuildSparkles(panel, "UnlockGameBoost", {0, 320});
    // The sequence merely activates this object, so the emitter has to start by itself when
    // enabled. It is switched off here to keep it quiet until then.
    pictureBoost->playOnEnable = true;
    pictureBoost->GetGameObject().SetActive(false);
    v.UnlockGameImageParticleBoost = &pictureBoost->GetGameObject();

    // The star-unlock slider: the star icon it fills from on the left, the target's small picture
    // on the right, its count inside.
    v.UnlockGameSlider = PopUpLayout::ProgressBar(panel, "UnlockSlider", {0, 160}, {640, 60}, Fill, Track).bar;
    // The icons, the count and the effects below are children of the slider, so they grow with it
    // when the sequence scales it up from zero.
    engine::GameObject* sliderObject = &v.UnlockGameSlider->GetGameObject();
    v.SliderAnimator = AddAnimator(*sliderObject, {"TickCheckbox"});
    v.UnlockGameSliderText = Line(*sliderObject, "Count", "", 44, {0, 0}, 300);
    v.UnlockGameSliderText->SetBold(true);
    // The icon, the flight target and the arrival sparkles share the point (-330, 0), just outside
    // the left end of the 640 wide bar, which lies at -320. Move the three together, or the star
    // lands beside its icon.
    PopUpLayout::Picture(*sliderObject, "StarIcon", "star", {-330, 0}, {110, 110}, Gold);
    // An empty box: only its position is used, as the end of the star's flight.
    v.StarRewardMoveTransformTarget = PopUpLayout::Box(*sliderObject, "StarTarget", {-330, 0}, {10, 10})->EnsureRectTransform();
    engine::UiParticleEmitter* arrive = MetaWidgetTemplates::BuildSparkles(*sliderObject, "StarArrive", {-330, 0});
    // This one has no play-on-enable, so the sequence both activates it and calls Play.
    arrive->GetGameObject().SetActive(false);
    v.StarRewardArriveParticleBurst = &arrive->GetGameObject();
    engine::UiParticleEmitter* sliderBoost = MetaWidgetTemplates::BuildSparkles(*sliderObject, "SliderBoost", {0, 0});
    sliderBoost->playOnEnable = true;
    sliderBoost->GetGameObject().SetActive(false);
    v.UnlockGameSliderParticleBoost = &sliderBoost->GetGameObject();
    v.UnlockGamePreviewImage =
        PopUpLayout::Picture(*sliderObject, "UnlockGamePreview", "white", {340, 0}, {110, 110}, engine::Color::White());
    // This entry holds the lock picture over the lower right of the preview, not a text. Configure
    // hides it at the end of content, when there is no game left to unlock.
    v.UnlockNewGameHintText = &PopUpLayout::Picture(*sliderObject, "Lock", "lock", {380, -40}, {50, 50}, Ink)->GetGameObject();
    v.UnlockGameSliderBubbleText = BubbleBox(*sliderObject, "SliderBubble", "Win levels to earn stars", {0, 80}, {460, 64});
    v.SliderUnlockHintText = Line(panel, "UnlockHint", "", 46, {0, 80}, 820);

    v.StarsToUnlockText = Line(panel, "StarsToUnlock", "", 52, {0, -10}, 820);
    engine::GameObject* box = PopUpLayout::Box(panel, "FirstStarBox", {0, -110}, {760, 90});
    // The group lets the bubble's background and text fade as one; Configure sets its alpha to
    // zero.
    v.FirstStarGrantedTutorialBox = box->AddComponent<engine::CanvasGroup>();
    BubbleBox(*box, "Back", "Stars unlock new games!", {0, 0}, {760, 90});

    // The daily goals this win advanced, in a row that scrolls when it is wider than the panel.
    engine::GameObject* goals = PopUpLayout::Box(panel, "DailyGoals", {0, -290}, {900, 200});
    // The alpha of this group hides the whole row while its entries are being made, so they can be
    // created and placed without being seen.
    v.DailyGoalsCanvasGroup = goals->AddComponent<engine::CanvasGroup>();
    auto* scroll = goals->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject* anchor = PopUpLayout::Box(*goals, "Entries", {0, 0}, {900, 200});
    scroll->SetContent(anchor->EnsureRectTransform());
    v.DailyGoalsScrollView = scroll;
    // The entries are parented to this box, and SpawnEntryAsync spreads them around its centre.
    v.DailyGoalsAnchor = anchor;
    v.DailyGoalsEntryWidgetPrefab = {DailyGoalsWidgetTemplates::Entry};
    v.DailyGoalsUniqueGoalEntryWidgetPrefab = {DailyGoalsWidgetTemplates::UniqueGoalEntry};

    // The buttons, or in their place the keep-going / try-new choice.
    v.HomeBtn = PopUpLayout::Button(panel, "Home", LevelWinPopUpView::HomeButtonId(), "Home", {-230, -560}, Track, {320, 150});
    engine::GameObject* next = Nested(panel, LevelWinTemplates::PlayLevelButton);
    engine::RectTransform* nextRect = next->EnsureRectTransform();
    // The nested template may bring other anchors. With both at the panel's centre, the position
    // counts from there and the size delta is the real size.
    nextRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    nextRect->SetAnchoredPosition({170, -560});
    nextRect->SetSizeDelta({400, 150});
    next->AddComponent<AutomatedInteractionId>(LevelWinPopUpView::NextButtonId());
    v.NextBtn = next->GetComponent<PlayMinigameLevelButtonWidget>();
    // An invisible guide rather than a visible part: Configure copies its position and size to the
    // next button when that button stands alone. The copy works as long as the two rects use the
    // same anchors.
    v.NextBtnCenterLayout = PopUpLayout::Box(panel, "NextCentre", {0, -560}, {440, 150})->EnsureRectTransform();
    // Sits right above the home button: its lower edge is at -482 and the button's top at -485.
    v.NewGameButtonBubble = BubbleBox(panel, "NewGamesBubble", "New games at home!", {-230, -450}, {360, 64});
    // Beside the next button where it stands alone in the centre, pointing at it.
    v.NextButtonTutorialHand = &PopUpLayout::Picture(panel, "NextHand", "arrow", {-300, -560}, {120, 120}, Gold)->GetGameObject();
    // Spans -670 to -230 in height and so covers the button row. The decision widget is stretched
    // to fill this box once it has loaded.
    v.UnlockDecisionParent = PopUpLayout::Box(panel, "UnlockDecision", {0, -450}, {900, 440});
    v.UnlockDecisionWidgetPrefab = {LevelWinTemplates::UnlockDecision};
    v.ClickUnlockedGameTutorialHand =
        &PopUpLayout::Picture(panel, "TryNewHand", "arrow", {300, -560}, {120, 120}, engine::Color::White())->GetGameObject();

    // The flying star grows in the panel's middle.
    engine::GameObject* star = PopUpLayout::Box(panel, "FlyingStar", {0, 0}, {220, 220});
    // The glow, the star picture and the burst share one parent, so the sequence scales, turns and
    // moves them by changing that parent alone.
    engine::UiParticleEmitter* glow = MetaWidgetTemplates::BuildSparkles(*star, "Glow", {0, 0});
    glow->GetGameObject().SetActive(false);
    v.StarGlowBehindEffect = glow;
    PopUpLayout::Picture(*star, "Star", "star", {0, 0}, {220, 220}, Gold);
    v.StarAppearBurstEffect = MetaWidgetTemplates::BuildSparkles(*star, "Burst", {0, 0});
    v.StarRewardMoveTransform = star->EnsureRectTransform();

    // The logo plays over the dimmed board before the panel shows.
    engine::GameObject* logoSlot = PopUpLayout::Box(root, "Logo", {0, 300}, {420, 260});
    // Placed under the root and not the panel, because the panel is switched off while the logo
    // plays and would take the logo with it.
    v.LogoCelebration = Nested(*logoSlot, LevelWinTemplates::LogoCelebration)->GetComponent<LogoCelebrationWidget>();

    // The counters the goal rewards fly to; the lives counter shows only for the gift.
    engine::GameObject* rewards = Nested(root, MetaWidgetTemplates::RewardSequence);
    // Also outside the panel, so switching the panel off during the logo leaves the counters
    // alone.
    v.RewardSequence = rewards->GetComponent<RewardSequenceWidget>();
    if (auto* lives = rewards->GetComponentInChildren<LivesStateWidget>(true)) v.LivesCounter = &lives->GetGameObject();
    // Must come last: the struct is moved away here, and a part set on it afterwards would not
    // reach the view.
    view->SetViews(std::move(v));
}


// Stores just the function under the key; the objects are made when the template is instantiated.
void LevelWinPopUpTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(LevelWinPopUpView::TemplateKey, &LevelWinPopUpTemplates::Build);
}

}  // namespace parlor
