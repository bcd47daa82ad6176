/*
 * Builds the object trees of the win popup and of its first-stars bubble, and registers both
 * builders by name. BuildPopup creates the parts from top to bottom and gathers references to them
 * in one Views value, which the popup receives as the last step. Order matters: the resource cells
 * must exist before the multiply sequences that point at them, and the gallery before the star
 * emitter that aims at its indicator. The daily goals, the unlock decision and the bubble get just
 * an empty container and a template name here.
 */
#include "Ui/PopUps/Framework/WinMinigamePopupTemplates.h"

#include <memory>
#include <utility>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/ReferenceFrameFitter.h"
#include "Ui/Components/StarGallery/StarGalleryContentTemplates.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidget.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

constexpr engine::Color Cream{1, 0.96f, 0.88f, 1};
constexpr engine::Color Hard{0.85f, 0.45f, 0.2f, 1};
constexpr engine::Color SuperHard{0.75f, 0.2f, 0.35f, 1};
// Shared by the first-stars bubble and the "New games!" marker on the home button.
constexpr engine::Color Bubble{0.45f, 0.3f, 0.7f, 1};

// Anchored to the bottom centre, so that the buttons' heights count from the screen's edge.
void AnchorAtBottom(engine::GameObject& object, engine::Vector2 position) {
    engine::RectTransform* rect = object.EnsureRectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetAnchoredPosition(position);
}

// Centre anchors make the position an offset from the parent's middle, whatever anchors the
// instantiated template came with.
void PlaceInWinPopup(engine::GameObject& object, engine::Vector2 position) {
    engine::RectTransform* rect = object.EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
}

// Returns the canvas group rather than the text, so the popup can fade the whole caption through
// one alpha.
engine::CanvasGroup* Caption(engine::GameObject& root, const char* name, const char* text, engine::Vector2 position, engine::Color color) {
    engine::GameObject* object = PopUpLayout::Box(root, name, position, {900, 110});
    auto* group = object->AddComponent<engine::CanvasGroup>();
    engine::Text* label = PopUpLayout::Label(*object, "Text", 78, 0, 900);
    label->SetText(text);
    label->SetBold(true);
    label->SetColor(color);
    return group;
}

// The result is dereferenced by the callers, so the ResourceCell template must carry a
// ResourceDataWidget on its root object.
ResourceDataWidget* Cell(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject* cell = parent.GetEngine().Templates().Instantiate(MetaWidgetTemplates::ResourceCell, &parent);
    PlaceInWinPopup(*cell, position);
    return cell->GetComponent<ResourceDataWidget>();
}

// The ShowCells event sits at time 0 of the Reveal state, so it is raised as the state begins. No
// transition leads back to Idle. The state name is a literal of its own: changing RevealTrigger
// changes the trigger but not the state.
std::shared_ptr<const engine::AnimatorController> WinRevealController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger(WinMinigamePopup::RevealTrigger);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true).AddState("Reveal", 0.6f);
    layer.GetState("Reveal").events.push_back({0, WinMinigamePopup::ShowCellsEvent});
    layer.AddTransition("Idle", "Reveal").When(WinMinigamePopup::RevealTrigger);
    return controller;
}

// Has no trigger and no transition, so the increment state has to be entered by its name,
// StarIncrementClip.
std::shared_ptr<const engine::AnimatorController> StarTransferController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true).AddState(WinMinigamePopup::StarIncrementClip, 0.5f);
    return controller;
}

// Builds one multiply sequence over existing cells. The source and travel effects start at `from`,
// in the root's coordinates; the travel effects are then drawn to the cells. Both sequences of the
// popup work on the same two cells and amount texts, so they must not count at the same time.
WinPopupRewardMultiplySequenceWidget* Multiply(engine::GameObject& root, const char* name, ResourceDataWidget& coins,
                                               ResourceDataWidget& stars, engine::Vector2 from,
                                               engine::UiParticleEmitter** coinEffect = nullptr,
                                               engine::UiParticleEmitter** starEffect = nullptr) {
    engine::GameObject* object = PopUpLayout::Box(root, name, {0, 0}, {10, 10});
    auto* widget = object->AddComponent<WinPopupRewardMultiplySequenceWidget>();
    WinPopupRewardMultiplySequenceWidget::Views views;
    views.CoinWidget = &coins.GetTransform();
    views.StarWidget = &stars.GetTransform();
    views.CoinAmount = coins.AmountText();
    views.StarAmount = stars.AmountText();
    // For the difficulty bonus this view is no ad button: the effect simply plays at `from`, which
    // is the caption's place there.
    views.AdButtonEffect = MetaWidgetTemplates::BuildSparkles(*object, "SourceEffect", from);
    views.CoinTravelEffect = MetaWidgetTemplates::BuildSparkles(*object, "CoinTravel", from);
    views.CoinTravelEffect->attractorTarget = &coins.GetTransform();
    views.StarTravelEffect = MetaWidgetTemplates::BuildSparkles(*object, "StarTravel", from);
    views.StarTravelEffect->attractorTarget = &stars.GetTransform();
    // Parented to the cells, so {0, 0} is relative to the cell and the effect follows it. Two
    // calls put two children of the same name on each cell; reach them through the views, not by
    // name.
    views.CoinArriveEffect = MetaWidgetTemplates::BuildSparkles(coins.GetGameObject(), "CoinArrive", {0, 0});
    views.StarArriveEffect = MetaWidgetTemplates::BuildSparkles(stars.GetGameObject(), "StarArrive", {0, 0});
    // The out parameters are optional; they expose the travel emitters to a caller that needs them
    // beside the widget.
    if (coinEffect) *coinEffect = views.CoinTravelEffect;
    if (starEffect) *starEffect = views.StarTravelEffect;
    widget->SetViews(views);
    return widget;
}

// Sizes both the bubble and its container. At y 405 the container spans 360 to 450, between the
// panel's top edge (260 + 100 = 360) and the title's lower edge (520 - 55 = 465); a taller bubble
// would cover one of them.
constexpr float FirstStarsBubbleHeight = 90;

}  // namespace

void WinMinigamePopupTemplates::BuildBubble(engine::GameObject& root) {
    root.EnsureRectTransform()->SetSizeDelta({420, FirstStarsBubbleHeight});
    engine::Image* back = PopUpLayout::Picture(root, "Back", "capsule", {0, 0}, {420, FirstStarsBubbleHeight}, Bubble);
    back->SetType(engine::ImageMode::Sliced);
    engine::Text* label = PopUpLayout::Label(back->GetGameObject(), "Text", 40, 0, 400);
    label->SetText("Your first stars!");
    label->SetColor(engine::Color::White());
}

// The popup component is added early but has empty views until SetViews at the end, so nothing in
// between may rely on them.
void WinMinigamePopupTemplates::BuildPopup(engine::GameObject& root) {
    // The nested templates are looked up while the popup is being built, so they must be
    // registered before the popup is first instantiated.
    engine::TemplateRegistry& parts = root.GetEngine().Templates();
    FrameworkPopupLayout::AddRoot(root);
    auto* popup = root.AddComponent<WinMinigamePopup>();
    WinMinigamePopup::Views v;
    FrameworkPopupLayout::Backdrop(root, "Background", "white", {0.12f, 0.1f, 0.22f, 0.88f});
    // The sequence runs from the logo down to the buttons at the foot of the reference frame; a
    // shorter canvas shrinks it, the dimmed background still covering the whole screen.
    engine::GameObject& frame = ReferenceFrameFitter::AddFrame(root, "Content");

    engine::GameObject* logoSlot = PopUpLayout::Box(frame, "Logo", {0, 700}, {420, 260});
    v.LogoCelebration = parts.Instantiate(LevelWinTemplates::LogoCelebration, logoSlot)->GetComponent<LogoCelebrationWidget>();

    v.LevelCompleteText = Caption(frame, "LevelComplete", WinMinigamePopup::LevelCompleteText, {0, 520}, engine::Color::White());
    // The two difficulty captions share one place, so at most one of them may be visible at a
    // time.
    v.LevelCompleteHardText = Caption(frame, "LevelCompleteHard", "Hard level!", {0, 410}, Hard);
    v.LevelCompleteSuperHardText = Caption(frame, "LevelCompleteSuperHard", "Super hard level!", {0, 410}, SuperHard);

    // The reward panel: the won coins and stars, on screen from the reveal on.
    engine::GameObject* panel = PopUpLayout::Box(frame, "RewardPanel", {0, 260}, {700, 200});
    PopUpLayout::Picture(*panel, "Backing", "rounded_rect", {0, 0}, {700, 200}, Cream)->SetType(engine::ImageMode::Sliced);
    auto* reveal = panel->AddComponent<engine::Animator>();
    reveal->SetController(WinRevealController());
    v.RewardAnimator = reveal;
    // With the panel at {0, 260}, the cells lie at {-150, 260} and {150, 260} in the frame. The
    // star flight, the star departure and the win screen's coin emitter repeat these numbers, so
    // moving the panel or a cell means moving them too.
    ResourceDataWidget* coins = Cell(*panel, {-150, 0});
    ResourceDataWidget* stars = Cell(*panel, {150, 0});
    v.CoinWidget = coins;
    v.StarWidget = stars;
    // Between the reward panel and the title, over neither.
    v.StarTutorialBubbleContainer = PopUpLayout::Box(frame, "FirstStarsBubble", {150, 405}, {420, FirstStarsBubbleHeight});
    v.StarTutorialBubbleTemplate = WinMinigamePopup::FirstStarsBubbleTemplate;

    v.DailyGoalsContainer = PopUpLayout::Box(frame, "DailyGoals", {0, 20}, {1000, 300});
    // The fade group sits on the container, so it exists before any goals are spawned and covers
    // whatever is put inside.
    v.DailyGoalsFadeGroup = v.DailyGoalsContainer.Get()->AddComponent<engine::CanvasGroup>();
    v.DailyGoalsTemplate = DailyGoalsWidgetTemplates::GoalsProgress;

    // The star gallery: its tube slides in once the rewards have been claimed.
    engine::GameObject* galleryBox = PopUpLayout::Box(frame, "StarGallery", {WinMinigamePopup::TubeStartX, -330},
                                                      {StarGalleryContentTemplates::Width, StarGalleryContentTemplates::Height});
    // The box keeps the content's own width and height, and the scale shrinks the result as a
    // whole, so the gallery's inner layout needs no second set of sizes.
    FrameworkPopupLayout::SetUniformScale(galleryBox, 0.42f);
    // The whole gallery box slides, not just its reward list. It goes from TubeStartX to
    // TubeFinalXPos, which keeps its default of 0, the centre.
    v.TubeScrollViewRt = galleryBox->EnsureRectTransform();
    engine::GameObject* gallery = parts.Instantiate(StarGalleryContentTemplates::Content, galleryBox);
    FrameworkPopupLayout::Stretch(*gallery);
    auto* content = gallery->GetComponent<StarGalleryContentWidget>();
    v.StarGalleryContent = content;
    // Without a rewards list the fade group stays null. An existing group on the list is reused
    // rather than doubled.
    if (engine::RecyclingScrollList* rewards = content->GetViews().RewardsScrollView.Get())
        v.RewardsScrollViewFadeGroup = rewards->GetGameObject().GetOrAddComponent<engine::CanvasGroup>();
    auto* transfer = galleryBox->AddComponent<engine::Animator>();
    transfer->SetController(StarTransferController());
    v.StarTransferAnimation = transfer;

    // The stars leave the star cell for the gallery's indicator.
    engine::UiParticleEmitter* starFlight = MetaWidgetTemplates::BuildSparkles(frame, "StarParticles", {150, 260});
    // A reference to the emitter's live settings: the edits below take effect without being
    // written back.
    engine::ParticleSimulation::Settings& flight = starFlight->Config();
    // Drops the bursts that came with the sparkles, so none is left until one is added.
    flight.bursts.clear();
    flight.duration = 0.6f;
    // Equal limits give the stars one common flight time. A star emitted at the end of the 0.6
    // seconds lives until 1.1 seconds after the start, which matters to any step timed to the last
    // arrival.
    flight.minLifetime = flight.maxLifetime = 0.5f;
    flight.minSpeed = 150;
    flight.maxSpeed = 250;
    flight.startSize = flight.endSize = 48;
    // The indicator may be absent; the stars then fly without a target.
    if (StarGalleryIndicatorWidget* indicator = content->StarGalleryIndicator()) starFlight->attractorTarget = &indicator->GetTransform();
    v.StarParticles = starFlight;
    v.StarDepartureParticles = MetaWidgetTemplates::BuildSparkles(frame, "StarDeparture", {150, 260});
    // Falls back to the gallery box, so the three arrival emitters exist even without an
    // indicator. Either way they slide in with the gallery and share its scale.
    engine::GameObject& arrivals = content->StarGalleryIndicator() ? content->StarGalleryIndicator()->GetGameObject() : *galleryBox;
    v.StarTransferArriveParticles1 = MetaWidgetTemplates::BuildSparkles(arrivals, "StarArrive1", {0, 0});
    v.StarTransferArriveParticles2 = MetaWidgetTemplates::BuildSparkles(arrivals, "StarArrive2", {-40, 20});
    v.StarTransferArriveParticles3 = MetaWidgetTemplates::BuildSparkles(arrivals, "StarArrive3", {40, 20});

    // The ad doubling starts at the ad button, the difficulty bonus at the caption.
    engine::UiParticleEmitter* bonusCoins = nullptr;
    // Both pointers are filled by the second Multiply call below; the ad sequence keeps its travel
    // emitters to itself.
    engine::UiParticleEmitter* bonusStars = nullptr;
    // This start is measured from the frame's centre, while the ad button counts from the bottom
    // edge. In a frame 1920 high, -860 is 100 above the bottom, the height of ButtonShownY; a
    // change to either needs the other checked.
    v.AdRewardSequence = Multiply(frame, "AdRewardSequence", *coins, *stars, {200, -860});
    v.DifficultyRewardSequence = Multiply(frame, "DifficultyRewardSequence", *coins, *stars, {0, 410}, &bonusCoins, &bonusStars);
    // The same emitters that the difficulty sequence uses for travel, not copies: a change made
    // through one view shows in the other.
    v.HardLevelParticleIncreaseCoins = bonusCoins;
    v.HardLevelParticleIncreaseStars = bonusStars;
    v.SuperHardParticleSprite = "capsule";

    engine::GameObject* decision = PopUpLayout::Box(frame, "UnlockDecision", {0, 0}, {10, 10});
    // Replaces the 10 by 10 box with one that fills the frame, giving the decision spawned into it
    // the full area.
    FrameworkPopupLayout::Stretch(*decision);
    v.UnlockDecisionContainer = decision;
    v.UnlockDecisionTemplate = LevelWinTemplates::UnlockDecision;

    // The buttons wait below the screen until their turn.
    UiButton* claim = PopUpLayout::Button(frame, "Claim", WinMinigamePopup::ClaimButtonId, "Claim", {0, 0}, PopUpLayout::Confirm, {380, 150});
    // Claim and Home share the left place, the ad and Next buttons the right one, so one pair has
    // to leave before the other comes up. The start height is read from the views' default, which
    // keeps the built position equal to the one the popup knows.
    AnchorAtBottom(claim->GetGameObject(), {-210, v.ButtonOutOfScreenPos});
    v.ClaimButton = claim;
    engine::GameObject* ad = parts.Instantiate(MetaWidgetTemplates::RewardedAdButton, &frame);
    AnchorAtBottom(*ad, {210, v.ButtonOutOfScreenPos});
    v.RewardedAdButton = ad->GetComponent<RewardedAdButtonWidget>();
    UiButton* home = PopUpLayout::Button(frame, "Home", WinMinigamePopup::HomeButtonId, "Home", {0, 0}, PopUpLayout::Decline, {340, 150});
    AnchorAtBottom(home->GetGameObject(), {-230, v.ButtonOutOfScreenPos});
    v.HomeButton = home;
    // A child of the home button, so it travels with it. The button reaches 75 above its centre
    // and the marker starts at 110 - 32 = 78, just clear of it.
    engine::Image* marker = PopUpLayout::Picture(home->GetGameObject(), "NewGames", "capsule", {0, 110}, {300, 64}, Bubble);
    marker->SetType(engine::ImageMode::Sliced);
    engine::Text* markerText = PopUpLayout::Label(marker->GetGameObject(), "Text", 32, 0, 280);
    markerText->SetText("New games!");
    markerText->SetColor(engine::Color::White());
    v.HomeButtonNewGamesText = &marker->GetGameObject();
    engine::GameObject* next = parts.Instantiate(LevelWinTemplates::PlayLevelButton, &frame);
    AnchorAtBottom(*next, {210, v.ButtonOutOfScreenPos});
    next->EnsureRectTransform()->SetSizeDelta({400, 150});
    // The template may already carry an automation id. It is then overwritten, so the button never
    // ends up with two and answers to NextButtonId.
    if (auto* id = next->GetComponent<AutomatedInteractionId>())
        id->SetId(WinMinigamePopup::NextButtonId);
    else
        next->AddComponent<AutomatedInteractionId>(WinMinigamePopup::NextButtonId);
    v.PlayNextMinigame = next->GetComponent<PlayMinigameLevelButtonWidget>();

    // The counters the rewards fly into, with the coin emitter of the win screen beside its own.
    engine::GameObject* rewards = parts.Instantiate(MetaWidgetTemplates::RewardSequence, &frame);
    // Used below without a check, so the RewardSequence template must have this widget on its
    // root.
    auto* sequence = rewards->GetComponent<RewardSequenceWidget>();
    v.RewardSequence = sequence;
    v.NormalRewardSequenceCoinParticles = sequence->CoinParticles();
    // If the sequence has no coin emitter there is nothing to copy, and WinScreenCoinParticles
    // stays null.
    if (engine::UiParticleEmitter* normal = sequence->CoinParticles()) {
        auto* winScreen = PopUpLayout::Box(frame, "WinScreenCoinParticles", {-150, 260}, {10, 10})->AddComponent<engine::UiParticleEmitter>();
        // Copies the settings by value, so later changes to one emitter do not reach the other.
        // The attractor target is not part of them and is copied separately; without it the coins
        // would not head for the same counter.
        winScreen->Config() = normal->Config();
        winScreen->attractorTarget = normal->attractorTarget;
        v.WinScreenCoinParticles = winScreen;
    }
    // Must stay last: `v` is moved from here, and a reference set on it afterwards would not reach
    // the popup.
    popup->SetViews(std::move(v));
}

// Stores the builders without running them, so the order relative to the other templates'
// registration does not matter as long as all are in place before the popup is instantiated.
void WinMinigamePopupTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::WinMinigamePopupAsset, &BuildPopup);
    templates.Register(WinMinigamePopup::FirstStarsBubbleTemplate, &BuildBubble);
}

}  // namespace parlor
