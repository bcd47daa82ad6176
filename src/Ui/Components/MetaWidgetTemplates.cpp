#include "Ui/Components/MetaWidgetTemplates.h"

#include <string>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/Inventory/BoosterUnlockWidget.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/GameMastery/GameMasteriesSectionWidget.h"
#include "Ui/Components/Inventory/ResourceCollectionWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidgetReference.h"
#include "Ui/Components/GameMastery/GameMasteryCellWidget.h"
#include "Ui/Components/ExtendToScreenEdges.h"
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeCountCellWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgesSectionWidget.h"
#include "Ui/Components/PlayerProfile/ActivePlayerProfileWidget.h"
#include "Ui/Components/PlayerProfile/AvatarCellWidget.h"
#include "Ui/Components/PlayerProfile/EditProfileButtonWidget.h"
#include "Ui/Components/PlayerProfile/StatCellWidget.h"
#include "Ui/Components/PlayerProfile/YourStatsWidget.h"
#include "Ui/Components/PlayerProfile/StarJourneyWidget.h"
#include "Ui/Components/PlayerProfile/TopGameWidget.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/StarGallery/StarGalleryCellAnimator.h"
#include "Ui/Components/StarGallery/StarGalleryPipeSegmentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryRewardWidget.h"
#include "Ui/Components/StarGallery/StarGalleryUnlockMinigameWidget.h"
#include "Ui/Components/StarGallery/StarGallerySectionWidget.h"
#include "Ui/Components/StarGallery/StarGalleryContentTemplates.h"
#include "Ui/Components/AnimatorStateVisibility.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Ui/Components/SliderWidget.h"
#include "Ui/Components/Shop/PlayOnBoosterShopProductWidget.h"
#include "Ui/Components/Shop/ShopProductWidget.h"
#include "Ui/Components/UiButton.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color Cream{0.97f, 0.95f, 0.9f, 1};
constexpr Color Ink{0.25f, 0.2f, 0.35f, 1};
constexpr Color Bar{0.12f, 0.13f, 0.2f, 0.85f};
constexpr Color Green{0.3f, 0.7f, 0.35f, 1};
constexpr Color Gold{1.0f, 0.78f, 0.25f, 1};
constexpr Color Plum{0.45f, 0.3f, 0.7f, 1};

GameObject* Box(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    GameObject* o = parent.CreateChild(name);
    engine::RectTransform* rt = o->EnsureRectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return o;
}

// The profile's game and badge rows: nine of them fill its 900-high columns.
constexpr float MasteryRowHeight = 86;
constexpr float MasteryRowSpacing = 12;

// The mastery track shows the start and the four badges of the shipped ladder at once, its
// labels whole.
constexpr float MasteryTrackWidth = 900;
constexpr float MasteryStartWidth = 175;
constexpr float MasteryBadgeWidth = (MasteryTrackWidth - MasteryStartWidth) / 4;

// The counters' distance from the top of the screen in the main menu.
constexpr float CounterLineY = 150;

GameObject& TopAnchored(GameObject& box) {
    box.GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    return box;
}

engine::RectTransform& Sized(GameObject& root, Vector2 size) {
    engine::RectTransform* rt = root.EnsureRectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    return *rt;
}

engine::Image* Picture(GameObject& parent, const char* name, const char* sprite, Vector2 position, Vector2 size, Color color) {
    auto* image = Box(parent, name, position, size)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* Panel(GameObject& parent, const char* name, const char* sprite, Vector2 position, Vector2 size, Color color) {
    engine::Image* image = Picture(parent, name, sprite, position, size, color);
    image->SetType(engine::ImageMode::Sliced);
    return image;
}

engine::Text* Label(GameObject& parent, const char* name, const char* text, float fontSize, Vector2 position, Vector2 size,
                    Color color, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
    auto* label = Box(parent, name, position, size)->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    // Names and amounts vary: a long one is drawn smaller rather than spilling, on one line
    // where the box holds one.
    label->SetMinFontSize(fontSize * 0.6f);
    label->SetWrap(size.y >= 2 * fontSize);
    label->SetAlignment(align);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// A capsule of `color` on `object` that is a button with this automation id.
UiButton* CapsuleButton(GameObject& object, Color color, const char* automationId) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite("capsule");
    image->SetType(engine::ImageMode::Sliced);
    image->SetColor(color);
    auto* button = object.AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* uiButton = object.AddComponent<UiButton>();
    uiButton->SetButton(button);
    object.AddComponent<AutomatedInteractionId>(automationId);
    return uiButton;
}

// A round "+" button; `plus` receives its "+" object.
UiButton* PlusButton(GameObject& parent, const char* automationId, Vector2 position, GameObject*& plus) {
    GameObject* object = Box(parent, "ShopButton", position, {84, 84});
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("circle");
    image->SetColor(Green);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* uiButton = object->AddComponent<UiButton>();
    uiButton->SetButton(button);
    object->AddComponent<AutomatedInteractionId>(automationId);
    Label(*object, "Plus", "+", 64, {0, 4}, {84, 84}, Cream);
    // Hidden whole while it cannot be used: a dimmed circle without its "+" reads as a missing picture.
    plus = object;
    return uiButton;
}

engine::UiParticleEmitter* Emitter(GameObject& parent, const char* name, Vector2 position, const char* sprite, float size) {
    auto* emitter = Box(parent, name, position, {10, 10})->AddComponent<engine::UiParticleEmitter>();
    engine::ParticleSimulation::Settings& settings = emitter->Config();
    settings.looping = false;
    settings.rate = 0;
    settings.sprite = sprite;
    settings.startSize = settings.endSize = size;
    settings.seed = 11;
    return emitter;
}

engine::UiParticleEmitter* Sparkles(GameObject& parent, const char* name, Vector2 position) {
    return MetaWidgetTemplates::BuildSparkles(parent, name, position);
}

std::shared_ptr<const engine::AnimatorController> ShowController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger(BoosterUnlockWidget::ShowTrigger);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Hidden", 1, true).AddState("Shown", 0.3f);
    layer.AddTransition("Hidden", "Shown").When(BoosterUnlockWidget::ShowTrigger);
    return controller;
}

void BuildCell(GameObject& root) {
    Sized(root, {160, 160});
    auto* cell = root.AddComponent<ResourceDataWidget>();
    engine::Image* icon = Picture(root, "Icon", "white", {0, 20}, {100, 100}, Color::White());
    engine::Text* amount = Label(root, "Amount", "", 44, {0, -56}, {160, 52}, Ink);
    amount->SetBold(true);
    cell->SetViews(icon, amount);
}

void BuildBoosterUnlockCell(GameObject& root) {
    Sized(root, {200, 200});
    auto* cell = root.AddComponent<BoosterUnlockWidget>();
    Panel(root, "Panel", "rounded_rect", {0, 0}, {200, 200}, Cream);
    engine::Image* icon = Picture(root, "Icon", "white", {0, 0}, {150, 150}, Color::White());
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ShowController());
    cell->SetViews(icon, animator, Sparkles(root, "Sparkles", {0, 0}));
}

// The shop's product card on `root`, its widget of class TCard.
template <class TCard>
TCard& BuildProductCard(GameObject& root) {
    Sized(root, {320, 470});
    auto* card = root.AddComponent<TCard>();
    Panel(root, "Panel", "panel", {0, 0}, {320, 470}, Cream);
    ShopProductWidget::Views views;
    views.ProductNameText = Label(root, "Name", "", 40, {0, 195}, {300, 56}, Ink);
    views.ProductNameText.Get()->SetMinFontSize(26);
    views.ProductImage = Picture(root, "Picture", "white", {0, 110}, {120, 120}, Color::White());
    views.FirstRewardAmount = Label(root, "FirstRewardAmount", "", 56, {0, 15}, {300, 64}, Ink);
    views.FirstRewardAmount.Get()->SetBold(true);
    // The further rewards' cells, shrunk so that their amounts stay clear of the price.
    // Room for three cells of 160 inside the card's width.
    GameObject* rewards = Box(root, "Rewards", {0, -80}, {500, 160});
    rewards->GetTransform().SetLocalScale({0.56f, 0.56f, 1});
    auto* row = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(engine::TextAlign::MiddleCenter);
    views.RewardContainer = rewards;
    views.RewardPrefab = {MetaWidgetTemplates::ResourceCell};

    GameObject* buy = Box(root, "BuyButton", {0, -192}, {260, 80});
    UiButton* uiButton = CapsuleButton(*buy, Green, MetaWidgetTemplates::ShopBuyButtonId);
    views.BuyButton = uiButton;
    views.BuyButtonText = Label(*buy, "Price", "", 44, {0, 0}, {240, 70}, Cream);
    views.BuyButtonSpinner = &Picture(*buy, "Spinner", "ring", {0, 0}, {56, 56}, Cream)->GetGameObject();
    card->SetViews(std::move(views));
    return *card;
}

void BuildShopProductCard(GameObject& root) { BuildProductCard<ShopProductWidget>(root); }

// The card of the play-on popup's first-time offer: the shop card with the offer's tag, its
// icon in a badge at the picture's corner and its short effect on a plate across the picture.
void BuildPlayOnShopProductCard(GameObject& root) {
    auto& card = BuildProductCard<PlayOnBoosterShopProductWidget>(root);
    Panel(root, "TagBadge", "circle", {105, 150}, {84, 84}, Gold);
    engine::Image* tag = Picture(root, "TagIcon", "star", {105, 150}, {56, 56}, Cream);
    Panel(root, "TagPlate", "capsule", {0, 40}, {220, 48}, Plum);
    engine::Text* effect = Label(root, "ShortEffect", "", 30, {0, 40}, {200, 44}, Cream);
    effect->SetBold(true);
    card.SetPlayOnViews(effect, tag);
}

void BuildRewardSequence(GameObject& root) {
    root.EnsureRectTransform()->StretchToParent();
    // Over the whole screen whatever holds it (a tab page, a goal entry's row), so the counters
    // sit where the menu has its own.
    root.AddComponent<ExtendToScreenEdges>();
    auto* widget = root.AddComponent<RewardSequenceWidget>();
    RewardSequenceWidget::Views views;
    // Measured from the top, on the main menu's counter line, whatever the height of the page or
    // pop-up the sequence fills. The counters already show there: a fly-in keeps them in place
    // rather than moving them down over the page's title.
    views.HudTweenAnchor = &TopAnchored(*Box(root, "HudAnchor", {0, -CounterLineY}, {10, 10})).GetTransform();

    // The counter moves back to its slot's centre after a coin fly-in.
    GameObject* coins = Box(TopAnchored(*Box(root, "CoinsSlot", {-250, -CounterLineY}, {320, 110})), "CoinsCounter", {0, 0}, {320, 110});
    views.CoinWidget = &MetaWidgetTemplates::BuildCoinsCounter(*coins);
    GameObject* lives = &TopAnchored(*Box(root, "LivesCounter", {250, -CounterLineY}, {320, 110}));
    views.LivesWidget = &MetaWidgetTemplates::BuildLivesCounter(*lives);

    engine::UiParticleEmitter* flying = Emitter(root, "CoinParticles", {0, -150}, "icon_coin", 72);
    engine::ParticleSimulation::Settings& settings = flying->Config();
    settings.duration = 1.0f;
    settings.minLifetime = 0.7f;
    settings.maxLifetime = 1.0f;
    settings.minSpeed = 500;
    settings.maxSpeed = 1100;
    settings.shape = engine::ParticleSimulation::Shape::BoxEdge;
    settings.shapeScale = {120, 120};
    settings.seed = 42;
    flying->GetGameObject().SetActive(false);
    views.CoinParticles = flying;
    views.CoinLandingVfx = Sparkles(*coins, "CoinLanding", {-110, 0});

    engine::UiParticleEmitter* heart = Emitter(root, "HeartParticles", {0, -150}, "icon_life", 140);
    heart->Config().duration = 0.1f;
    heart->Config().bursts = {{0, 1}};
    heart->Config().minLifetime = heart->Config().maxLifetime = RewardSequenceWidget::HeartFlightSeconds;
    heart->Config().minSpeed = heart->Config().maxSpeed = 400;
    heart->Config().endSize = 80;
    // The counter's own heart flies, in its own colours.
    heart->Config().startColor = heart->Config().endColor = Color::White();
    heart->GetGameObject().SetActive(false);
    views.HeartFlyParticles = heart;
    views.HeartClaimVfx = Sparkles(root, "HeartClaim", {0, -150});
    views.HeartLandingVfx = Sparkles(*lives, "HeartLanding", {-110, 0});

    GameObject* grid = Box(root, "BoosterGrid", {0, 0}, {900, 500});
    views.BoosterUnlockCanvasGroup = grid->AddComponent<engine::CanvasGroup>();
    views.BoosterUnlockPrefab = {MetaWidgetTemplates::BoosterUnlockCell};
    views.BoosterRewardRows = {{Box(*grid, "Row0", {0, 120}, {700, 220}), 3, 0}, {Box(*grid, "Row1", {0, -120}, {700, 220}), 3, 0}};
    widget->SetViews(std::move(views));
}

RedDotWidget& CornerRedDot(GameObject& parent, Vector2 position) {
    return MetaWidgetTemplates::BuildRedDot(*Box(parent, "RedDot", position, {56, 56}));
}

void BuildGameMasteryCell(GameObject& root) {
    // Low enough that all nine games fit the profile's column.
    Sized(root, {600, MasteryRowHeight});
    auto* cell = root.AddComponent<GameMasteryCellWidget>();
    Panel(root, "Panel", "rounded_rect", {0, 0}, {600, MasteryRowHeight}, Cream);
    engine::Image* game = Picture(root, "GameIcon", "white", {-235, 0}, {74, 74}, Color::White());
    engine::Text* level = Label(root, "Level", "", 40, {0, 0}, {300, 60}, Ink);
    engine::Image* badge = Picture(root, "BadgeIcon", "star", {235, 0}, {74, 74}, Color::White());
    cell->SetViews(game, badge, level, &CornerRedDot(root, {285, 30}));
}

void BuildMasteryBadgeCountCell(GameObject& root) {
    Sized(root, {180, MasteryRowHeight});
    auto* cell = root.AddComponent<MasteryBadgeCountCellWidget>();
    Panel(root, "Panel", "rounded_rect", {0, 0}, {180, MasteryRowHeight}, Cream);
    engine::Image* badge = Picture(root, "BadgeIcon", "star", {-45, 0}, {70, 70}, Color::White());
    engine::Text* count = Label(root, "Count", "", 36, {40, 0}, {96, 52}, Ink);
    count->SetBold(true);
    cell->SetViews(badge, count, &CornerRedDot(root, {75, 30}));
}

GameObject* Column(GameObject& root, const char* name, float spacing) {
    GameObject* container = root.CreateChild(name);
    container->EnsureRectTransform()->StretchToParent();
    auto* layout = container->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(engine::TextAlign::UpperCenter);
    return container;
}

void BuildMasteryBadge(GameObject& root) {
    Sized(root, {MasteryBadgeWidth, 260});
    auto* widget = root.AddComponent<MasteryBadgeWidget>();
    MasteryBadgeWidget::Views views;
    // The bubble rides above the bar, under the rank's label.
    views.BadgeImage = Picture(root, "Badge", "star", {0, 72}, {100, 100}, Color::White());
    views.BadgeAmountText = Label(root, "BadgeLevel", "", 36, {0, 2}, {MasteryBadgeWidth - 10, 40}, Ink);
    GameObject* bar = Box(root, "Bar", {0, -80}, {MasteryBadgeWidth - 20, 30});
    Panel(*bar, "Track", "capsule", {0, 0}, {MasteryBadgeWidth - 20, 30}, Bar);
    GameObject* fill = Box(*bar, "Fill", {0, 0}, {0, 0});
    engine::RectTransform* fillRect = fill->EnsureRectTransform();
    fillRect->SetAnchors({0, 0}, {1, 1});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetSprite("capsule");
    fillImage->SetType(engine::ImageMode::Sliced);
    fillImage->SetColor(Green);
    fillImage->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    slider->SetInteractable(false);
    auto* sliderWidget = bar->AddComponent<SliderWidget>();
    sliderWidget->SetSlider(slider);
    views.ProgressSlider = sliderWidget;
    GameObject* bubble = Box(*bar, "Bubble", {0, 39}, {80, 44});
    engine::RectTransform* bubbleRect = bubble->EnsureRectTransform();
    bubbleRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    Panel(*bubble, "Back", "capsule", {0, 0}, {80, 44}, Ink);
    views.ProgressText = Label(*bubble, "Progress", "", 30, {0, 0}, {80, 44}, Cream);
    views.ProgressBubble = bubbleRect;
    views.BubbleMinDistanceFromLeft = 30;
    views.BubbleMinDistanceFromRight = 30;
    widget->SetViews(std::move(views));
}

void BuildAvatarCell(GameObject& root) {
    Sized(root, {180, 180});
    auto* cell = root.AddComponent<AvatarCellWidget>();
    AvatarCellWidget::Views views;
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("circle");
    back->SetColor(Cream);
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    auto* uiButton = root.AddComponent<UiButton>();
    uiButton->SetButton(button);
    root.AddComponent<AutomatedInteractionId>(MetaWidgetTemplates::AvatarCellButtonId);
    views.Button = uiButton;
    views.Icon = Picture(root, "Icon", "white", {0, 0}, {140, 140}, Color::White());
    views.SelectionRing = &Picture(root, "SelectionRing", "ring", {0, 0}, {180, 180}, Green)->GetGameObject();
    views.LockedOverlay = &Picture(root, "Locked", "circle", {0, 0}, {180, 180}, {0, 0, 0, 0.55f})->GetGameObject();
    views.SavedCheck = &Picture(root, "SavedCheck", "circle", {60, -60}, {50, 50}, Green)->GetGameObject();
    cell->SetViews(std::move(views));
}

void BuildTopGame(GameObject& root) {
    Sized(root, {420, 200});
    auto* widget = root.AddComponent<TopGameWidget>();
    Panel(root, "Panel", "rounded_rect", {0, 0}, {420, 200}, Cream);
    engine::Image* logo = Picture(root, "GameLogo", "white", {-130, 0}, {150, 150}, Color::White());
    // Between the logo and the badge, clear of both.
    engine::Text* level = Label(root, "Level", "", 44, {30, 0}, {160, 60}, Ink);
    engine::Image* badge = Picture(root, "MasteryBadge", "star", {160, 0}, {90, 90}, Color::White());
    widget->SetViews(logo, level, badge);
}

void BuildStarGalleryIndicator(GameObject& root) {
    Sized(root, {200, 90});
    auto* widget = root.AddComponent<StarGalleryIndicatorWidget>();
    engine::Image* back = Panel(root, "Background", "capsule", {0, 0}, {200, 90}, Bar);
    Picture(root, "Star", "star", {-60, 0}, {70, 70}, Color::White());
    engine::Text* amount = Label(root, "Amount", "0", 44, {25, 0}, {120, 70}, Cream);
    amount->SetBold(true);
    widget->SetViews(amount, back->GetGameObject().EnsureRectTransform());
}

// As tall as its parent, whatever height a list gives the cell, at the same width and place.
void StretchVertically(GameObject& object) {
    engine::RectTransform* rect = object.EnsureRectTransform();
    const Vector2 position = rect->AnchoredPosition();
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    rect->SetSizeDelta({rect->SizeDelta().x, 0});
    rect->SetAnchoredPosition({position.x, 0});
}

// A bottom-anchored fill layer whose height the segment sets.
engine::RectTransform* PipeFill(GameObject& parent, const char* name, float width, Color color) {
    engine::Image* fill = Panel(parent, name, "capsule", {0, 0}, {width, 0}, color);
    engine::RectTransform* rect = fill->GetGameObject().EnsureRectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

void BuildStarGalleryPipeSegment(GameObject& root) {
    Sized(root, {70, 240});
    auto* widget = root.AddComponent<StarGalleryPipeSegmentWidget>();
    StarGalleryPipeSegmentWidget::Views views;
    views.TubeImage = Panel(root, "Tube", MetaWidgetTemplates::PipePendingSprite, {0, 0}, {70, 240}, Bar);
    StretchVertically(views.TubeImage.Get()->GetGameObject());
    views.PendingSprite = MetaWidgetTemplates::PipePendingSprite;
    views.CompletedSprite = MetaWidgetTemplates::PipeCompletedSprite;
    views.ProgressFill = PipeFill(root, "Fill", 50, {0.95f, 0.75f, 0.2f, 1});
    views.ProgressFill2 = PipeFill(root, "Shine", 20, {1, 0.95f, 0.7f, 1});
    views.ActiveGlowParticles = Sparkles(root, "Glow", {0, 0});
    widget->SetViews(std::move(views));
}

void BuildStarGallerySection(GameObject& root) {
    Sized(root, {900, 600});
    auto* widget = root.AddComponent<StarGallerySectionWidget>();
    StarGallerySectionWidget::Views views;
    views.BackgroundImage = Panel(root, "Middle", "rounded_rect", {0, 0}, {780, 600}, {0.35f, 0.3f, 0.6f, 1});
    auto* pattern = Box(root, "Pattern", {0, 0}, {780, 600})->AddComponent<engine::RawImage>();
    pattern->SetTexture("star");
    pattern->SetColor({1, 1, 1, 0.25f});
    pattern->SetUvRect({0, 0, 1, 1});
    pattern->SetRaycastTarget(false);
    views.PatternImage = pattern;
    views.BackgroundBorderLeft = Panel(root, "BorderLeft", "capsule", {-420, 0}, {60, 600}, {0.25f, 0.2f, 0.45f, 1});
    views.BackgroundBorderRight = Panel(root, "BorderRight", "capsule", {420, 0}, {60, 600}, {0.25f, 0.2f, 0.45f, 1});
    for (GameObject* layer : {&views.BackgroundImage.Get()->GetGameObject(), &pattern->GetGameObject(),
                              &views.BackgroundBorderLeft.Get()->GetGameObject(), &views.BackgroundBorderRight.Get()->GetGameObject()})
        StretchVertically(*layer);
    widget->SetViews(std::move(views));
}

void BuildMasteryBadgeStart(GameObject& root) {
    Sized(root, {MasteryStartWidth, 260});
    Picture(root, "Badge", "circle", {0, 50}, {130, 130}, Cream);
    Picture(root, "Star", "star", {0, 50}, {90, 90}, Color::White());
    Label(root, "Start", "Start", 36, {0, -50}, {170, 44}, Ink);
}

// The badges after the start cell sit one badge template wide apart.
void BuildGameMasteryProgress(GameObject& root) {
    Sized(root, {MasteryTrackWidth, 280});
    auto* widget = root.AddComponent<GameMasteryProgressWidget>();
    GameObject* viewport = Box(root, "Viewport", {0, 0}, {MasteryTrackWidth, 280});
    auto* back = viewport->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({1, 1, 1, 0.35f});
    viewport->AddComponent<engine::RectMask>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    GameObject* content = viewport->CreateChild("Content");
    content->EnsureRectTransform();
    scroll->SetContent(content->EnsureRectTransform());
    auto* list = viewport->AddComponent<engine::RecyclingScrollList>();
    list->SetDirection(engine::RecyclingScrollList::Direction::Horizontal);
    GameMasteryProgressWidget::Views views;
    views.ProgressScroller = list;
    views.BadgeStartPrefab = {MetaWidgetTemplates::MasteryBadgeStart};
    views.BadgeProgressPrefab = {MetaWidgetTemplates::MasteryBadge};
    views.BadgeProgressBarSize = MasteryBadgeWidth;
    widget->SetViews(std::move(views));
}

void BuildEditProfileButton(GameObject& root) {
    Sized(root, {440, 110});
    auto* widget = root.AddComponent<EditProfileButtonWidget>();
    UiButton* uiButton = CapsuleButton(root, Cream, MetaWidgetTemplates::EditProfileButtonId);
    engine::Text* name = Label(root, "Name", "", 36, {-30, 0}, {340, 70}, Ink);
    name->SetBold(true);
    Picture(root, "Edit", "gear", {175, 0}, {64, 64}, Ink);
    widget->SetViews(uiButton, name);
}

void BuildStatCell(GameObject& root) {
    Sized(root, {300, 130});
    auto* cell = root.AddComponent<StatCellWidget>();
    Panel(root, "Panel", "rounded_rect", {0, 0}, {300, 130}, Cream);
    engine::Image* icon = Picture(root, "Icon", "white", {-105, 0}, {70, 70}, Color::White());
    // Right of the icon and clear of the cell's rounded end: a long label shrinks rather than
    // touching the edge.
    engine::Text* value = Label(root, "Value", "", 48, {30, 18}, {184, 56}, Ink);
    value->SetBold(true);
    engine::Text* label = Label(root, "Label", "", 26, {30, -34}, {184, 36}, Ink);
    cell->SetViews(icon, label, value);
}

void BuildYourStats(GameObject& root) {
    Sized(root, {960, 140});
    auto* widget = root.AddComponent<YourStatsWidget>();
    GameObject* cells = root.CreateChild("Cells");
    cells->EnsureRectTransform()->StretchToParent();
    auto* layout = cells->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
    // Pictures in their own colours: a white glyph would vanish on the cream cell.
    widget->SetViews({{MetaWidgetTemplates::StatCell}, cells, "icon_star", "tab_games", "goal_win_any_game"});
}

// Pending, a one-second claim, claimed; a reached cell goes straight to claimed, and back when
// recycled for one that is not.
std::shared_ptr<const engine::AnimatorController> ClaimController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Bool(StarGalleryCellAnimator::ClaimedName).Trigger(StarGalleryCellAnimator::ClaimName);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Pending", 1, true).AddState("Claiming", static_cast<float>(StarGalleryCellAnimator::ClaimSeconds));
    layer.AddState(MetaWidgetTemplates::ClaimedState, 1, true);
    layer.AddTransition("Pending", "Claiming").When(StarGalleryCellAnimator::ClaimName);
    layer.AddTransition("Claiming", MetaWidgetTemplates::ClaimedState).AtExit();
    layer.AddTransition("Pending", MetaWidgetTemplates::ClaimedState).When(StarGalleryCellAnimator::ClaimedName);
    layer.AddTransition(MetaWidgetTemplates::ClaimedState, "Pending")
        .When(StarGalleryCellAnimator::ClaimedName, engine::AnimatorController::ConditionMode::IfNot);
    return controller;
}

// The price tag under a star-gallery cell, and the check its claimed state shows.
engine::Animator* ClaimableCell(GameObject& root, engine::Text*& price) {
    GameObject* tag = Box(root, "Price", {0, -120}, {150, 60});
    Panel(*tag, "Back", "capsule", {0, 0}, {150, 60}, Bar);
    Picture(*tag, "Star", "star", {-45, 0}, {44, 44}, Color::White());
    price = Label(*tag, "Amount", "", 36, {20, 0}, {90, 50}, Cream);
    GameObject* check = &Picture(root, "ClaimedCheck", "check", {85, 85}, {70, 70}, Green)->GetGameObject();
    check->SetActive(false);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ClaimController());
    root.AddComponent<AnimatorStateVisibility>()->Set(animator, MetaWidgetTemplates::ClaimedState, check);
    return animator;
}

void BuildStarGalleryReward(GameObject& root) {
    Sized(root, {260, 300});
    auto* widget = root.AddComponent<StarGalleryRewardWidget>();
    StarGalleryRewardWidget::Views views;
    GameObject* move = Box(root, "MoveRoot", {0, 0}, {260, 300});
    views.MoveRoot = move->EnsureRectTransform();
    Panel(*move, "Panel", "rounded_rect", {0, 20}, {230, 230}, Cream);
    // The second cell is the glow copy the claim animation fades in over the first.
    GameObject* first = Box(*move, "Reward", {0, 20}, {160, 160});
    BuildCell(*first);
    GameObject* second = Box(*move, "RewardGlow", {0, 20}, {160, 160});
    BuildCell(*second);
    second->SetActive(false);
    views.RewardResource = first->GetComponent<ResourceDataWidget>();
    views.RewardResource2 = second->GetComponent<ResourceDataWidget>();
    engine::Text* price = nullptr;
    views.Animator = ClaimableCell(*move, price);
    views.PriceText = price;
    widget->SetViews(std::move(views));
}

void BuildStarGalleryUnlockMinigame(GameObject& root) {
    Sized(root, {260, 300});
    auto* widget = root.AddComponent<StarGalleryUnlockMinigameWidget>();
    StarGalleryUnlockMinigameWidget::Views views;
    Panel(root, "Panel", "rounded_rect", {0, 20}, {230, 230}, {0.45f, 0.4f, 0.7f, 1});
    views.MinigameUnlockImage = Picture(root, "Game", "question", {0, 20}, {170, 170}, Color::White());
    engine::Image* glow = Picture(root, "GameGlow", "question", {0, 20}, {170, 170}, {1, 1, 1, 0.5f});
    glow->GetGameObject().SetActive(false);
    views.MinigameUnlockImage2 = glow;
    engine::Text* price = nullptr;
    views.Animator = ClaimableCell(root, price);
    views.PriceText = price;
    widget->SetViews(std::move(views));
}

void BuildRewardedAdButton(GameObject& root) {
    Sized(root, {420, 150});
    auto* widget = root.AddComponent<RewardedAdButtonWidget>();
    RewardedAdButtonWidget::Views views;
    // The root's own group belongs to the template factory's reveal; the button's is its own.
    GameObject* body = Box(root, "Button", {0, 0}, {420, 150});
    views.Group = body->AddComponent<engine::CanvasGroup>();
    UiButton* uiButton = CapsuleButton(*body, {0.95f, 0.6f, 0.15f, 1}, MetaWidgetTemplates::RewardedAdButtonId);
    views.AdClaimButton = uiButton;
    Picture(*body, "AdIcon", "circle", {-150, 0}, {80, 80}, Cream);
    GameObject* row = Box(*body, "Rewards", {50, 0}, {300, 130});
    GameObject* cells = row->CreateChild("Cells");
    cells->EnsureRectTransform()->StretchToParent();
    auto* layout = cells->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
    auto* collection = row->AddComponent<ResourceCollectionWidget>();
    collection->SetViews(ResourceDataWidgetReference(SerializableGuid(MetaWidgetTemplates::ResourceCellAsset)), cells);
    views.Rewards = collection;
    widget->SetViews(std::move(views));
}

}  // namespace

CoinsWidgetView& MetaWidgetTemplates::BuildCoinsCounter(GameObject& root) {
    auto* counter = root.AddComponent<CoinsWidgetView>();
    Panel(root, "Bar", "capsule", {0, 0}, {320, 96}, Bar);
    engine::Image* icon = Picture(root, "Icon", "icon_coin", {-118, 0}, {96, 96}, Color::White());
    engine::Text* amount = Label(root, "Amount", "0", 52, {0, 0}, {170, 80}, Cream);
    amount->SetBold(true);
    engine::UiParticleEmitter* glow = Sparkles(root, "Particles", {-118, 0});
    glow->GetGameObject().SetActive(false);
    GameObject* plus = nullptr;
    UiButton* shop = PlusButton(root, CoinsShopButtonId, {128, 0}, plus);
    counter->SetViews(amount, icon, &glow->GetGameObject(), &icon->GetTransform(), shop, plus);
    return *counter;
}

LivesStateWidget& MetaWidgetTemplates::BuildLivesCounter(GameObject& root) {
    auto* lives = root.AddComponent<LivesStateWidget>();
    Panel(root, "Bar", "capsule", {0, 0}, {320, 96}, Bar);
    engine::Image* heart = Picture(root, "Heart", "icon_life", {-118, 0}, {100, 100}, Color::White());
    engine::Text* count = Label(heart->GetGameObject(), "Count", "", 44, {0, 0}, {100, 100}, Cream);
    count->SetBold(true);
    engine::Text* line = Label(root, "Countdown", "", 44, {5, 0}, {170, 80}, Cream);
    GameObject* plus = nullptr;
    UiButton* shop = PlusButton(root, LivesShopButtonId, {128, 0}, plus);
    lives->SetViews(count, line, &heart->GetTransform(), heart, shop, plus);
    // Endless lives show their own heart, never the star of the star currency.
    lives->SetHeartSprites("icon_life", "icon_life_infinite");
    return *lives;
}

RedDotWidget& MetaWidgetTemplates::BuildRedDot(GameObject& root) {
    auto* badge = root.AddComponent<RedDotWidget>();
    engine::Image* dot = Picture(root, "Dot", "circle", {0, 0}, {56, 56}, {0.9f, 0.2f, 0.2f, 1});
    engine::Text* count = Label(dot->GetGameObject(), "Count", "", 36, {0, 0}, {56, 56}, Cream);
    count->SetBold(true);
    badge->SetViews(&dot->GetGameObject(), count);
    return *badge;
}

void MetaWidgetTemplates::BuildResourceCell(GameObject& root) { BuildCell(root); }

void MetaWidgetTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(CoinsCounter, [](GameObject& root) {
        Sized(root, {320, 110});
        BuildCoinsCounter(root);
    });
    templates.Register(LivesCounter, [](GameObject& root) {
        Sized(root, {320, 110});
        BuildLivesCounter(root);
    });
    templates.Register(ResourceCell, BuildResourceCell);
    templates.Register(ResourceCellAsset, BuildResourceCell);
    templates.Register(BoosterUnlockCell, BuildBoosterUnlockCell);
    templates.Register(RewardSequence, BuildRewardSequence);
    templates.Register(ShopProductCard, BuildShopProductCard);
    templates.Register(PlayOnShopProductCard, BuildPlayOnShopProductCard);
    templates.Register(GameMasteryCell, BuildGameMasteryCell);
    templates.Register(MasteryBadgeCountCell, BuildMasteryBadgeCountCell);
    templates.Register(MasteryBadge, BuildMasteryBadge);
    templates.Register(GameMasteriesSection, [](GameObject& root) {
        Sized(root, {620, 900});
        auto* section = root.AddComponent<GameMasteriesSectionWidget>();
        section->SetViews({GameMasteryCell}, Column(root, "Cells", MasteryRowSpacing));
    });
    templates.Register(MasteryBadgesSection, [](GameObject& root) {
        Sized(root, {200, 900});
        auto* section = root.AddComponent<MasteryBadgesSectionWidget>();
        section->SetViews({MasteryBadgeCountCell}, Column(root, "Cells", MasteryRowSpacing));
    });
    templates.Register(AvatarCell, BuildAvatarCell);
    templates.Register(TopGame, BuildTopGame);
    templates.Register(ActivePlayerProfile, [](GameObject& root) {
        Sized(root, {220, 220});
        auto* widget = root.AddComponent<ActivePlayerProfileWidget>();
        Picture(root, "Frame", "circle", {0, 0}, {220, 220}, Cream);
        widget->SetViews(Picture(root, "Avatar", "heart", {0, 0}, {180, 180}, Color::White()));
    });
    templates.Register(StarJourney, [](GameObject& root) {
        Sized(root, {320, 110});
        auto* widget = root.AddComponent<StarJourneyWidget>();
        Panel(root, "Bar", "capsule", {0, 0}, {320, 96}, Bar);
        Picture(root, "Star", "star", {-118, 0}, {96, 96}, Color::White());
        engine::Text* count = Label(root, "Count", "0", 52, {20, 0}, {200, 80}, Cream);
        count->SetBold(true);
        widget->SetViews(count);
    });
    templates.Register(StarGalleryIndicator, BuildStarGalleryIndicator);
    templates.Register(StarGalleryPipeSegment, BuildStarGalleryPipeSegment);
    templates.Register(StarGallerySection, BuildStarGallerySection);
    templates.Register(StarGalleryReward, BuildStarGalleryReward);
    templates.Register(StarGalleryUnlockMinigame, BuildStarGalleryUnlockMinigame);
    templates.Register(MasteryBadgeStart, BuildMasteryBadgeStart);
    templates.Register(GameMasteryProgress, BuildGameMasteryProgress);
    templates.Register(EditProfileButton, BuildEditProfileButton);
    templates.Register(StatCell, BuildStatCell);
    templates.Register(YourStats, BuildYourStats);
    templates.Register(RewardedAdButton, BuildRewardedAdButton);
    templates.Register(RedDot, [](GameObject& root) {
        Sized(root, {56, 56});
        BuildRedDot(root);
    });
    DailyGoalsWidgetTemplates::Register(templates);
    StarGalleryContentTemplates::Register(templates);
}

engine::UiParticleEmitter* MetaWidgetTemplates::BuildSparkles(GameObject& parent, const char* name, Vector2 position) {
    engine::UiParticleEmitter* emitter = Emitter(parent, name, position, "star", 36);
    engine::ParticleSimulation::Settings& settings = emitter->Config();
    settings.duration = 0.1f;
    settings.bursts = {{0, 8}};
    settings.minLifetime = settings.maxLifetime = 0.4f;
    settings.minSpeed = 200;
    settings.maxSpeed = 320;
    settings.endSize = 8;
    settings.startColor = {1, 0.9f, 0.5f, 1};
    settings.endColor = {1, 0.9f, 0.5f, 0};
    return emitter;
}

}  // namespace parlor
