/*
 * Builds the level-win objects in code, one builder function per template, and registers each
 * under its name. A builder sizes the root, adds the widget component, creates the children with
 * the small helpers at the top, and finally hands pointers to those children to the widget through
 * SetViews. The builders set layout, colours and starting texts, while the widgets receive the
 * parts that change later. Play buttons are linked by template name instead of by pointer, and the
 * logo's skeleton is a single shared object made on first use.
 */
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"

#include <string>
#include <vector>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/PlayFooterView.h"
#include "Ui/Components/PlayMinigame/PlayMinigameButtonVariationWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/LevelWin/BasketItemView.h"
#include "Ui/Screens/LevelWin/BasketView.h"
#include "Ui/Screens/LevelWin/FooterView.h"
#include "Ui/Screens/LevelWin/LevelWinLevelOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinOrderOverlay.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/LevelWin/OrderProgressView.h"
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidget.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Backing panels and counters use this, as does the label on the coloured play buttons, where the
// usual Ink is replaced.
constexpr Color Cream{0.97f, 0.95f, 0.9f, 1};
constexpr Color Ink{0.25f, 0.2f, 0.35f, 1};
constexpr Color Wicker{0.78f, 0.58f, 0.36f, 1};
// Shared by the progress track and the Home button, so a change shows in both.
constexpr Color Track{0.82f, 0.8f, 0.86f, 1};
// A live choice beside the green one; the track's grey reads as a disabled button.
constexpr Color Choice{0.36f, 0.42f, 0.62f, 1};
// Colours the progress bar, the main button of several pieces and the normal play button alike.
constexpr Color Fill{0.3f, 0.7f, 0.35f, 1};
// Also the colour of the "x2" button in the reward multiplication, besides the hard play button.
constexpr Color Hard{0.92f, 0.45f, 0.2f, 1};
constexpr Color SuperHard{0.75f, 0.2f, 0.45f, 1};
constexpr Color ItemColor{0.55f, 0.35f, 0.75f, 1};
constexpr Color Gold{1.0f, 0.8f, 0.25f, 1};

// One item picture per mini-game, in MiniGameType order.
const std::vector<std::string>& ItemSprites() {
    // Created on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<std::string> sprites{"rounded_rect", "capsule", "panel", "heart", "ring",
                                                  "bottle", "arrow", "circle", "star"};
    return sprites;
}

engine::RectTransform& Rect(GameObject& object) { return *object.EnsureRectTransform(); }

// Pins both anchors to the parent's centre. With the anchors on one point the size delta is the
// full size, however large the parent is.
engine::RectTransform& Sized(GameObject& root, Vector2 size) {
    engine::RectTransform& rt = Rect(root);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta(size);
    return rt;
}

// Makes a plain decorative image in its own box. It returns the image so that callers can adjust
// it further, for example to sliced mode for stretched backings.
engine::Image* Picture(GameObject& parent, const char* name, const std::string& sprite, Vector2 position, Vector2 size, Color color) {
    auto* image = PopUpLayout::Box(parent, name, position, size)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // Decoration must not catch taps, or it would block a button lying under it.
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Caption(GameObject& parent, const char* name, const char* text, float fontSize, Vector2 position, Vector2 size) {
    auto* label = PopUpLayout::Box(parent, name, position, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetColor(Ink);
    label->SetBold(true);
    // Labels can cover their button: the play button's label takes 340 x 120 of its 360 x 140, so
    // a label that caught taps would leave only the rim to press.
    label->SetRaycastTarget(false);
    return label;
}

// A picture that also takes taps.
UiButton* PictureButton(GameObject& parent, const char* name, const char* automationId, Vector2 position, Vector2 size,
                        engine::Image*& picture) {
    // Unlike Picture, this leaves the raycast setting alone, because the image is what the button
    // is pressed through. The image goes back through the reference parameter so the caller can
    // later change its sprite, which starts as plain white.
    GameObject* object = PopUpLayout::Box(parent, name, position, size);
    picture = object->AddComponent<engine::Image>();
    picture->SetSprite("white");
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(picture);
    auto* uiButton = object->AddComponent<UiButton>();
    uiButton->SetButton(button);
    object->AddComponent<AutomatedInteractionId>(automationId);
    return uiButton;
}

// Builds a basket with its row of item slots, a target point and sparkles. The flying item is
// optional: without it, the two fly entries of the views keep their defaults.
BasketView& BuildBasket(GameObject& parent, Vector2 position, bool withFlyItem) {
    GameObject* object = PopUpLayout::Box(parent, "Basket", position, {360, 200});
    auto* basket = object->AddComponent<BasketView>();
    Picture(*object, "Wicker", "rounded_rect", {0, -30}, {360, 140}, Wicker)->SetType(engine::ImageMode::Sliced);
    BasketView::Views views;
    for (int i = 0; i < LevelWinTemplates::BasketSlots; ++i) {
        // The slots are 70 apart and centred on the basket: slot 0 is at -140, slot 2 at 0 and
        // slot 4 at 140. At 64 wide they leave gaps of 6. Changing BasketSlots means changing the
        // -140 start too, or the row goes off centre.
        engine::Image* image = Picture(*object, "Item", "white", {-140.0f + 70.0f * i, 10}, {64, 64}, ItemColor);
        auto* item = image->GetGameObject().AddComponent<BasketItemView>();
        item->SetImage(image);
        views.Items.push_back(item);
    }
    // The target is a sibling of the basket at the same position, not a child, so moving the
    // basket does not carry the target along.
    views.ToPoint = &Rect(*PopUpLayout::Box(parent, "BasketTarget", position, {10, 10}));
    if (withFlyItem) {
        // The flying item starts 260 below the basket. In the level overlay the basket is at y
        // 160, which puts the item at y -100. The container holds the place and the picture inside
        // it can move on its own.
        GameObject* container = PopUpLayout::Box(parent, "FlyItem", {position.x, position.y - 260}, {64, 64});
        engine::Image* image = Picture(*container, "Item", "white", {0, 0}, {64, 64}, ItemColor);
        views.FlyItem = image->GetGameObject().AddComponent<BasketItemView>();
        views.FlyItem->SetImage(image);
        views.FlyItemContainer = &Rect(*container);
    }
    engine::UiParticleEmitter* sparkles = MetaWidgetTemplates::BuildSparkles(*object, "Particles", {0, 0});
    // The view receives the game object, and with this flag activating that object is enough to
    // start the sparkles.
    sparkles->playOnEnable = true;
    views.Particles = &sparkles->GetGameObject();
    views.ItemSprites = ItemSprites();
    basket->SetViews(views);
    return *basket;
}

// Lays out the overlay for a finished level, from top to bottom: title, basket with flying item,
// progress row, and a footer with the Next and Home buttons.
void BuildLevelOverlay(GameObject& root) {
    Sized(root, {520, 900});
    auto* overlay = root.AddComponent<LevelWinLevelOverlay>();
    engine::Text* title = Caption(root, "Title", "Level complete!", 60, {0, 370}, {500, 90});
    BasketView& basket = BuildBasket(root, {0, 160}, true);

    GameObject* progressObject = PopUpLayout::Box(root, "Progress", {0, -10}, {440, 90});
    auto* progress = progressObject->AddComponent<OrderProgressView>();
    // The track spans x -215 to 115 and the count 120 to 220, so the two sit side by side in the
    // 440 wide row.
    engine::Image* track = Picture(*progressObject, "Track", "capsule", {-50, 0}, {330, 40}, Track);
    track->SetType(engine::ImageMode::Sliced);
    GameObject* bar = track->GetGameObject().CreateChild("Bar");
    engine::RectTransform& barRect = Rect(*bar);
    // Anchored and pivoted at the track's left edge, the bar grows to the right as its width is
    // set. It starts at width 0, and OrderProgressView supplies the real width; 165 would fill the
    // left half of the 330 track.
    barRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    barRect.SetPivot({0, 0.5f});
    barRect.SetSizeDelta({0, 40});
    auto* fill = bar->AddComponent<engine::Image>();
    fill->SetSprite("capsule");
    fill->SetType(engine::ImageMode::Sliced);
    fill->SetColor(Fill);
    fill->SetRaycastTarget(false);
    engine::Text* count = Caption(*progressObject, "Count", "", 44, {170, 0}, {100, 60});
    // The track is passed as the container, since its width is what counts as a full bar.
    progress->SetViews(&Rect(track->GetGameObject()), &barRect, count);

    // The footer slides up from the bottom edge; its bottom bar holds the buttons.
    auto* footer = root.AddComponent<FooterView>();
    GameObject* footerObject = root.CreateChild("Footer");
    engine::RectTransform& footerRect = Rect(*footerObject);
    // Anchor and pivot both lie on the bottom edge, so the position is measured from there and a
    // change of height extends upwards.
    footerRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    footerRect.SetPivot({0.5f, 0});
    footerRect.SetSizeDelta({520, 220});
    Picture(*footerObject, "Backing", "rounded_rect", {0, 0}, {520, 220}, Cream)->SetType(engine::ImageMode::Sliced);
    GameObject* filler = footerObject->CreateChild("SafeAreaFiller");
    // The anchors stretch the filler over the footer's whole width along its bottom edge.
    Rect(*filler).SetAnchors({0, 0}, {1, 0});
    footer->SetViews(&footerRect, &Rect(*filler));

    GameObject* bottomBar = footerObject->CreateChild("BottomBar");
    engine::RectTransform& barArea = Rect(*bottomBar);
    barArea.SetAnchors({0.5f, 0}, {0.5f, 0});
    barArea.SetSizeDelta({520, 160});
    // Next covers x -45 to 235 and Home -245 to -55, which leaves 10 between them inside the 520
    // wide bar. Widening either one needs a shift of the other.
    UiButton* next = PopUpLayout::Button(*bottomBar, "Next", LevelWinTemplates::NextLevelButtonId, "Level", {95, -100}, Fill, {280, 130});
    UiButton* home = PopUpLayout::Button(*bottomBar, "Home", LevelWinTemplates::HomeButtonId, "Home", {-150, -100}, Track, {190, 130});
    overlay->SetBaseViews(&Rect(title->GetGameObject()), next, home);
    overlay->SetViews({&basket, progress, footer, &barArea});
}

// Lays out the overlay for a finished order. It has a single Continue button, no progress row or
// footer, and a basket without a flying item.
void BuildOrderOverlay(GameObject& root) {
    Sized(root, {520, 900});
    auto* overlay = root.AddComponent<LevelWinOrderOverlay>();
    engine::Text* title = Caption(root, "Title", "Order complete!", 60, {0, 370}, {500, 90});
    BasketView& basket = BuildBasket(root, {0, 100}, false);
    // A bare point 480 below the basket, passed to the overlay as a position and drawing nothing
    // itself.
    GameObject* flyFrom = PopUpLayout::Box(root, "BasketFlyFrom", {0, -380}, {10, 10});
    engine::UiParticleEmitter* glow = MetaWidgetTemplates::BuildSparkles(root, "Particles", {0, 100});
    glow->playOnEnable = true;
    // Kept inactive until the overlay is played; since playOnEnable is set, switching the object
    // on also starts the particles.
    glow->GetGameObject().SetActive(false);
    UiButton* proceed = PopUpLayout::Button(root, "Continue", LevelWinTemplates::ContinueButtonId, "Continue", {0, -300}, Fill, {360, 130});
    // There is no home button here. The base class checks for null when it subscribes and
    // unsubscribes, so the home callback is simply not connected.
    overlay->SetBaseViews(&Rect(title->GetGameObject()), proceed, nullptr);
    overlay->SetViews({&glow->GetGameObject(), &basket, &Rect(*flyFrom)});
}

// Makes a two-state controller: the trigger leads from Idle to Appear, and Appear goes back to
// Idle when it ends, so the same trigger can be fired again. The trigger name comes from the
// widget that fires it, which keeps the two in step.
std::shared_ptr<const engine::AnimatorController> AppearController(const char* trigger) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger(trigger);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true).AddState("Appear", 0.3f);
    layer.AddTransition("Idle", "Appear").When(trigger);
    layer.AddTransition("Appear", "Idle").AtExit();
    return controller;
}

// Shared builder of the three difficulty looks, which differ only in colour. Image, button and
// animator all sit on the root, so the whole capsule is the tap area.
void BuildPlayButtonVariation(GameObject& root, Color color) {
    Sized(root, {360, 140});
    auto* variation = root.AddComponent<PlayMinigameButtonVariationWidget>();
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite("capsule");
    image->SetType(engine::ImageMode::Sliced);
    image->SetColor(color);
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* uiButton = root.AddComponent<UiButton>();
    uiButton->SetButton(button);
    // The three looks share one automation id, so a script finds the play button whatever the
    // difficulty.
    root.AddComponent<AutomatedInteractionId>(LevelWinTemplates::PlayLevelButtonId);
    engine::Text* label = Caption(root, "Label", "", 60, {0, 0}, {340, 120});
    label->SetColor(Cream);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(AppearController(PlayMinigameButtonVariationWidget::AppearTrigger));
    variation->SetViews(uiButton, animator, label);
}

void BuildPlayLevelButton(GameObject& root) {
    Sized(root, {360, 140});
    auto* widget = root.AddComponent<PlayMinigameLevelButtonWidget>();
    // No button is created here. The widget gets a template name for each difficulty and the
    // root's transform, so these names have to be registered as well before a variation can be
    // made from them.
    widget->SetViews({{LevelDifficulty::Normal, {LevelWinTemplates::PlayButtonNormal}},
                      {LevelDifficulty::Hard, {LevelWinTemplates::PlayButtonHard}},
                      {LevelDifficulty::SuperHard, {LevelWinTemplates::PlayButtonSuperHard}}},
                     &root.GetTransform());
}

// Puts two components on the root: FooterView gets the panel and its filler, and PlayFooterView
// gets that footer together with the contents.
void BuildPlayFooter(GameObject& root) {
    Sized(root, {1080, 360});
    auto* view = root.AddComponent<PlayFooterView>();
    auto* footer = root.AddComponent<FooterView>();
    GameObject* footerObject = root.CreateChild("Footer");
    engine::RectTransform& footerRect = Rect(*footerObject);
    footerRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    footerRect.SetPivot({0.5f, 0});
    footerRect.SetSizeDelta({1080, 360});
    GameObject* filler = footerObject->CreateChild("SafeAreaFiller");
    Rect(*filler).SetAnchors({0, 0}, {1, 0});
    footer->SetViews(&footerRect, &Rect(*filler));

    GameObject* top = PopUpLayout::Box(*footerObject, "TopPart", {0, 90}, {900, 140});
    Picture(*top, "Backing", "rounded_rect", {0, 0}, {900, 140}, Cream)->SetType(engine::ImageMode::Sliced);
    // The icon ends at x -315 and the description begins at -310, so a larger icon would run into
    // the text. Sprite and text are filled in later through the view.
    engine::Image* icon = Picture(*top, "Icon", "white", {-370, 0}, {110, 110}, Color::White());
    engine::Text* desc = Caption(*top, "Description", "", 40, {60, 0}, {740, 120});
    UiButton* play = PopUpLayout::Button(*footerObject, "Play", LevelWinTemplates::PlayFooterButtonId, "Play", {0, -90}, Fill, {420, 140});
    // Marks the centre of the Play button, but as a separate object, so scaling the button leaves
    // the mark alone.
    GameObject* flyTo = PopUpLayout::Box(*footerObject, "PlayFlyTo", {0, -90}, {10, 10});
    view->SetViews({footer, &Rect(*top), icon, desc, play, &flyTo->GetTransform()});
}

// Offers two choices in columns at x -220 and 220, each with a tappable picture above a text
// button. All four buttons have their own automation id.
void BuildUnlockDecision(GameObject& root) {
    Sized(root, {900, 440});
    auto* widget = root.AddComponent<MinigameUnlockDecisionWidget>();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    Picture(root, "Backing", "panel", {0, 0}, {900, 440}, Cream)->SetType(engine::ImageMode::Sliced);
    MinigameUnlockDecisionWidget::Views views;
    views.CanvasGroup = group;
    // The call also writes the picture into the views through its last argument, so both picture
    // buttons must be built before SetViews.
    views.KeepGoingGameButton = PictureButton(root, "KeepGoingGame", LevelWinTemplates::KeepGoingGameButtonId, {-220, 70}, {200, 200},
                                              views.KeepGoingImage);
    views.TryNewGameButton =
        PictureButton(root, "TryNewGame", LevelWinTemplates::TryNewGameButtonId, {220, 70}, {200, 200}, views.TryNewImage);
    views.KeepGoingButton =
        PopUpLayout::Button(root, "KeepGoing", LevelWinTemplates::KeepGoingButtonId, "Keep going", {-220, -130}, Choice, {360, 120});
    views.TryNewButton = PopUpLayout::Button(root, "TryNew", LevelWinTemplates::TryNewButtonId, "Try new", {220, -130}, Fill, {360, 120});
    views.Animator = root.AddComponent<engine::Animator>();
    views.Animator->SetController(AppearController(MinigameUnlockDecisionWidget::PlayTrigger));
    widget->SetViews(views);
}

void BuildLogoCelebration(GameObject& root) {
    Sized(root, {420, 260});
    auto* widget = root.AddComponent<LogoCelebrationWidget>();
    GameObject* logoObject = PopUpLayout::Box(root, "Logo", {0, 0}, {420, 260});
    auto* logo = logoObject->AddComponent<engine::SkeletonGraphic>();
    logo->Initialize(LevelWinTemplates::LogoSkeleton());
    // The animation name and clip keep their defaults. The default name matches the animation in
    // LogoSkeleton; the clip is null, so the widget plays without a sound.
    LogoCelebrationWidget::Views views;
    views.SkeletonLogo = logo;
    for (Vector2 at : {Vector2{-170, 60}, Vector2{170, 60}})
        views.SkeletonUiEffects.push_back(&MetaWidgetTemplates::BuildSparkles(root, "Effect", at)->GetGameObject());
    widget->SetViews(std::move(views));
}

// A counter of the reward multiplication: an icon and its amount.
engine::Text* Counter(GameObject& parent, const char* name, const char* sprite, Vector2 position, engine::Transform*& widget) {
    GameObject* object = PopUpLayout::Box(parent, name, position, {260, 110});
    Picture(*object, "Backing", "capsule", {0, 0}, {260, 100}, Cream)->SetType(engine::ImageMode::Sliced);
    // The comparison goes through std::string to compare the text and not the pointers. Only the
    // star is tinted; white leaves the coin sprite in its own colours.
    Picture(*object, "Icon", sprite, {-85, 0}, {80, 80}, std::string(sprite) == "star" ? Gold : Color::White());
    // The transform of the whole counter goes back to the caller, who uses it as a particle target
    // and as a parent.
    widget = &object->GetTransform();
    return Caption(*object, "Amount", "0", 48, {30, 0}, {160, 80});
}

// Places the coin and star counters above an "x2" button, with travel effects that start at the
// button and arrival effects at the counters.
void BuildRewardMultiply(GameObject& root) {
    Sized(root, {900, 420});
    auto* widget = root.AddComponent<WinPopupRewardMultiplySequenceWidget>();
    WinPopupRewardMultiplySequenceWidget::Views views;
    views.CoinAmount = Counter(root, "Coins", "icon_coin", {-200, 130}, views.CoinWidget);
    views.StarAmount = Counter(root, "Stars", "star", {200, 130}, views.StarWidget);
    // This button is for show here: it takes no taps and is not handed to the widget.
    PopUpLayout::Button(root, "AdButton", "WinReward.AdButton", "x2", {0, -130}, Hard, {300, 120})->Button()->SetInteractable(false);
    views.AdButtonEffect = MetaWidgetTemplates::BuildSparkles(root, "AdButtonEffect", {0, -130});
    views.CoinTravelEffect = MetaWidgetTemplates::BuildSparkles(root, "CoinTravel", {0, -130});
    // The counters have to exist by now, because Counter is what fills in CoinWidget and
    // StarWidget.
    views.CoinTravelEffect->attractorTarget = views.CoinWidget;
    views.StarTravelEffect = MetaWidgetTemplates::BuildSparkles(root, "StarTravel", {0, -130});
    views.StarTravelEffect->attractorTarget = views.StarWidget;
    // Parented to the counter at the icon's offset of -85, so the arrival effect stays on the icon
    // if the counter moves.
    views.CoinArriveEffect = MetaWidgetTemplates::BuildSparkles(views.CoinWidget->GetGameObject(), "CoinArrive", {-85, 0});
    views.StarArriveEffect = MetaWidgetTemplates::BuildSparkles(views.StarWidget->GetGameObject(), "StarArrive", {-85, 0});
    widget->SetViews(views);
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> LevelWinTemplates::LogoSkeleton() {
    // Built once by the lambda and then shared as const data by every logo.
    static const std::shared_ptr<const engine::SkeletonData> logo = [] {
        using Data = engine::SkeletonData;
        auto d = std::make_shared<Data>();
        d->name = "logo";
        // The second value is the parent's index: the badge hangs on the root and the star on the
        // badge, so the star follows the badge's movement and scale.
        d->bones = {{"root", -1, {}, 0, {1, 1}}, {"badge", 0, {}, 0, {1, 1}}, {"star", 1, {0, 10}, 0, {1, 1}}};
        // Badge and ribbon are attached to bone 1 and move as one, while the star has bone 2 to
        // itself. Reordering the bones means updating these indices and those in the animation.
        d->slots = {{"badge", 1, {0.45f, 0.3f, 0.7f, 1}, {"rounded_rect", {400, 200}, {}, 0, true}},
                    {"ribbon", 1, {0.95f, 0.75f, 0.25f, 1}, {"capsule", {320, 60}, {0, -60}, 0, true}},
                    {"star", 2, {1, 0.9f, 0.4f, 1}, {"star", {130, 130}, {}, 0, false}}};
        Data::Animation animation{"animation", 1.0f, {}, {}, {}};
        // The badge drops in from 40 above at scale 0.3, overshoots to 1.15 at 0.3 s and rests at
        // 1 from 0.5 s.
        animation.bones.push_back({1, {{0, {0, 40}, 0, {0.3f, 0.3f}}, {0.3f, {}, 0, {1.15f, 1.15f}}, {0.5f, {}, 0, {1, 1}}}});
        // The star turns from -90 past 0 to 10 and back. Its scale multiplies with the badge's:
        // 0.3 * 0.5 = 0.15 at the start, and 1 * 1.2 = 1.2 at 0.5 s.
        animation.bones.push_back({2, {{0, {}, -90, {0.5f, 0.5f}}, {0.5f, {}, 10, {1.2f, 1.2f}}, {0.8f, {}, 0, {1, 1}}}});
        // All slots fade in by 0.2 s, hold until 0.85 s and are gone at 1 s, so the logo is
        // already invisible when the widget hides it. The 3 must match the number of slots above.
        for (int slot = 0; slot < 3; ++slot) animation.slots.push_back({slot, {{0, 0}, {0.2f, 1}, {0.85f, 1}, {1.0f, 0}}});
        d->animations.push_back(std::move(animation));
        // Runs last, when the bones, slots and animation that refer to each other by index are all
        // in place.
        d->Validate();
        return d;
    }();
    return logo;
}

// Ties each template name to its builder. The play buttons go through lambdas because their
// builder also needs a colour, while the others already take just the root object.
void LevelWinTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(LevelOverlay, &BuildLevelOverlay);
    templates.Register(OrderOverlay, &BuildOrderOverlay);
    templates.Register(PlayButtonNormal, [](GameObject& root) { BuildPlayButtonVariation(root, Fill); });
    templates.Register(PlayButtonHard, [](GameObject& root) { BuildPlayButtonVariation(root, Hard); });
    templates.Register(PlayButtonSuperHard, [](GameObject& root) { BuildPlayButtonVariation(root, SuperHard); });
    templates.Register(PlayLevelButton, &BuildPlayLevelButton);
    templates.Register(PlayFooter, &BuildPlayFooter);
    templates.Register(UnlockDecision, &BuildUnlockDecision);
    templates.Register(LogoCelebration, &BuildLogoCelebration);
    templates.Register(RewardMultiply, &BuildRewardMultiply);
}

}  // namespace parlor
