/*
 * Builds the object trees of the meta-game widgets in code and registers the builders under
 * template keys. A builder receives a root, adds the widget component, creates pictures, labels,
 * buttons and emitters below it, and hands them to the widget through SetViews, after which the
 * widget drives them. Some templates contain others: the reward sequence builds a coins and a
 * lives counter directly, while reward and booster cells are named by key, so those keys must be
 * registered too. The counter and red dot builders don't size their root; the caller does that
 * first.
 */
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
#include "Ui/Components/MasteryProfileTemplates.h"
#include "Ui/Components/MetaWidgetParts.h"
#include "Ui/Components/StarGalleryPieceTemplates.h"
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

// The counters' distance from the top of the screen in the main menu.
constexpr float CounterLineY = 150;

// Changes the anchors of a finished box, so the position given to Box now counts from the parent's
// top centre: a y of -150 lies 150 below the top edge instead of 150 below the middle. The box
// must already have its RectTransform, which Box ensures.
GameObject& TopAnchored(GameObject& box) {
    box.GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    return box;
}

// A round "+" button; `plus` receives its "+" object.
UiButton* PlusButton(GameObject& parent, const char* automationId, Vector2 position, GameObject*& plus) {
    GameObject* object = MetaWidgetParts::Box(parent, "ShopButton", position, {84, 84});
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite("circle");
    image->SetColor(MetaWidgetParts::Green);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    auto* uiButton = object->AddComponent<UiButton>();
    uiButton->SetButton(button);
    object->AddComponent<AutomatedInteractionId>(automationId);
    // The label takes no taps, so one on the "+" still reaches the circle beneath it, the button's
    // target.
    MetaWidgetParts::Label(*object, "Plus", "+", 64, {0, 4}, {84, 84}, MetaWidgetParts::Cream);
    // Hidden whole while it cannot be used: a dimmed circle without its "+" reads as a missing picture.
    plus = object;
    return uiButton;
}

// The common base of the emitters here: with no looping and a rate of 0, nothing streams out by
// itself, and the caller adds bursts or leaves the emission to the widget. Start and end size are
// equal, so a particle keeps its size unless the caller changes one, as the sparkles (36 to 8) and
// the heart (140 to 80) do.
engine::UiParticleEmitter* Emitter(GameObject& parent, const char* name, Vector2 position, const char* sprite, float size) {
    auto* emitter = MetaWidgetParts::Box(parent, name, position, {10, 10})->AddComponent<engine::UiParticleEmitter>();
    engine::ParticleSimulation::Settings& settings = emitter->Config();
    settings.looping = false;
    settings.rate = 0;
    settings.sprite = sprite;
    settings.startSize = settings.endSize = size;
    settings.seed = 11;
    return emitter;
}

// A one-way controller: the trigger leads from Hidden to Shown and no transition leads back, so
// firing it again on a shown cell finds nothing to take. The trigger's name comes from
// BoosterUnlockWidget, which keeps the two in step if it is renamed.
std::shared_ptr<const engine::AnimatorController> ShowController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger(BoosterUnlockWidget::ShowTrigger);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Hidden", 1, true).AddState("Shown", 0.3f);
    layer.AddTransition("Hidden", "Shown").When(BoosterUnlockWidget::ShowTrigger);
    return controller;
}

// Icon and amount share an edge without overlapping: the icon is centred at 20 and 100 high, so it
// ends at -30, where the 52 high amount centred at -56 begins. The 160 width is what the shop
// card's reward row counts on.
void BuildCell(GameObject& root) {
    MetaWidgetParts::Sized(root, {160, 160});
    auto* cell = root.AddComponent<ResourceDataWidget>();
    engine::Image* icon = MetaWidgetParts::Picture(root, "Icon", "white", {0, 20}, {100, 100}, Color::White());
    engine::Text* amount = MetaWidgetParts::Label(root, "Amount", "", 44, {0, -56}, {160, 52}, MetaWidgetParts::Ink);
    amount->SetBold(true);
    cell->SetViews(icon, amount);
}

// The animator sits on the root beside the widget, and the widget gets it together with the icon
// and the sparkles. The 150 icon leaves a 25 margin inside the 200 panel.
void BuildBoosterUnlockCell(GameObject& root) {
    MetaWidgetParts::Sized(root, {200, 200});
    auto* cell = root.AddComponent<BoosterUnlockWidget>();
    MetaWidgetParts::Panel(root, "Panel", "rounded_rect", {0, 0}, {200, 200}, MetaWidgetParts::Cream);
    engine::Image* icon = MetaWidgetParts::Picture(root, "Icon", "white", {0, 0}, {150, 150}, Color::White());
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ShowController());
    cell->SetViews(icon, animator, MetaWidgetTemplates::BuildSparkles(root, "Sparkles", {0, 0}));
}

// The shop's product card on `root`, its widget of class TCard.
template <class TCard>
TCard& BuildProductCard(GameObject& root) {
    // TCard must accept ShopProductWidget::Views in SetViews. The card comes back by reference so
    // that a caller can add views of its own class, as the play-on card does.
    MetaWidgetParts::Sized(root, {320, 470});
    auto* card = root.AddComponent<TCard>();
    MetaWidgetParts::Panel(root, "Panel", "panel", {0, 0}, {320, 470}, MetaWidgetParts::Cream);
    ShopProductWidget::Views views;
    views.ProductNameText = MetaWidgetParts::Label(root, "Name", "", 40, {0, 195}, {300, 56}, MetaWidgetParts::Ink);
    // Replaces the limit Label has just set, which would be 40 * 0.6 = 24, so a long product name
    // stops shrinking a little earlier.
    views.ProductNameText.Get()->SetMinFontSize(26);
    views.ProductImage = MetaWidgetParts::Picture(root, "Picture", "white", {0, 110}, {120, 120}, Color::White());
    views.FirstRewardAmount = MetaWidgetParts::Label(root, "FirstRewardAmount", "", 56, {0, 15}, {300, 64}, MetaWidgetParts::Ink);
    views.FirstRewardAmount.Get()->SetBold(true);
    // The further rewards' cells, shrunk so that their amounts stay clear of the price.
    // Room for three cells of 160 inside the card's width.
    GameObject* rewards = MetaWidgetParts::Box(root, "Rewards", {0, -80}, {500, 160});
    // The row is laid out at full size and then scaled: three cells of 160 and two gaps of 10 make
    // 500, drawn 280 wide on the 320 card. Its height of 160 becomes about 90, from -35 to -125,
    // clear of the button's top at -152. A change to the cell size, spacing or scale has to keep
    // both sums.
    rewards->GetTransform().SetLocalScale({0.56f, 0.56f, 1});
    auto* row = rewards->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(10);
    // The layout only places the cells; they keep the size their own template gives them, and
    // spare width is not shared out among them.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(engine::TextAlign::MiddleCenter);
    views.RewardContainer = rewards;
    // A template key rather than an object: the cells come from the ResourceCell entry made in
    // Register.
    views.RewardPrefab = {MetaWidgetTemplates::ResourceCell};

    GameObject* buy = MetaWidgetParts::Box(root, "BuyButton", {0, -192}, {260, 80});
    UiButton* uiButton = MetaWidgetParts::CapsuleButton(*buy, MetaWidgetParts::Green, MetaWidgetTemplates::ShopBuyButtonId);
    views.BuyButton = uiButton;
    views.BuyButtonText = MetaWidgetParts::Label(*buy, "Price", "", 44, {0, 0}, {240, 70}, MetaWidgetParts::Cream);
    // Shares the button's centre with the price text, so the two are meant to be shown in turn.
    // The widget gets the whole object rather than the image.
    views.BuyButtonSpinner = &MetaWidgetParts::Picture(*buy, "Spinner", "ring", {0, 0}, {56, 56}, MetaWidgetParts::Cream)->GetGameObject();
    // The views are moved into the card, so nothing may read `views` after this.
    card->SetViews(std::move(views));
    return *card;
}

void BuildShopProductCard(GameObject& root) { BuildProductCard<ShopProductWidget>(root); }

// The card of the play-on popup's first-time offer: the shop card with the offer's tag, its
// icon in a badge at the picture's corner and its short effect on a plate across the picture.
void BuildPlayOnShopProductCard(GameObject& root) {
    // The common card is built first and has its ordinary views by now; the tag pieces are added
    // to the same root afterwards.
    auto& card = BuildProductCard<PlayOnBoosterShopProductWidget>(root);
    // Badge and icon share a centre, the 56 icon leaving 14 around it in the 84 circle. At x 105
    // the badge spans 63 to 147, beside the picture's edge at 60 and inside the card's at 160.
    MetaWidgetParts::Panel(root, "TagBadge", "circle", {105, 150}, {84, 84}, MetaWidgetParts::Gold);
    engine::Image* tag = MetaWidgetParts::Picture(root, "TagIcon", "star", {105, 150}, {56, 56}, MetaWidgetParts::Cream);
    MetaWidgetParts::Panel(root, "TagPlate", "capsule", {0, 40}, {220, 48}, MetaWidgetParts::Plum);
    engine::Text* effect = MetaWidgetParts::Label(root, "ShortEffect", "", 30, {0, 40}, {200, 44}, MetaWidgetParts::Cream);
    effect->SetBold(true);
    // The badge and the plate are fixed decoration; the widget is given just the text and the icon
    // that vary with the offer.
    card.SetPlayOnViews(effect, tag);
}

// Lays out the stage for reward fly-ins: the two counters at the top, the emitters and sparkles
// for coins and the heart, and the grid for unlocked boosters. The widget runs them; here they are
// only placed and configured.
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
    views.HudTweenAnchor = &TopAnchored(*MetaWidgetParts::Box(root, "HudAnchor", {0, -CounterLineY}, {10, 10})).GetTransform();

    // The counter moves back to its slot's centre after a coin fly-in.
    GameObject* coins = MetaWidgetParts::Box(TopAnchored(*MetaWidgetParts::Box(root, "CoinsSlot", {-250, -CounterLineY}, {320, 110})), "CoinsCounter", {0, 0}, {320, 110});
    // The builder fills the box it is given and leaves its size alone, so the box is already 320 x
    // 110. The slot around it holds the top anchoring, which lets the counter's own rest position
    // be a plain zero.
    views.CoinWidget = &MetaWidgetTemplates::BuildCoinsCounter(*coins);
    GameObject* lives = &TopAnchored(*MetaWidgetParts::Box(root, "LivesCounter", {250, -CounterLineY}, {320, 110}));
    views.LivesWidget = &MetaWidgetTemplates::BuildLivesCounter(*lives);

    // Not the counter line, though the number is the same: this box keeps its centre anchors, so
    // -150 is below the middle of the screen, where the flight starts.
    engine::UiParticleEmitter* flying = Emitter(root, "CoinParticles", {0, -150}, "icon_coin", 72);
    engine::ParticleSimulation::Settings& settings = flying->Config();
    // No burst is set here, unlike for the heart, so how many coins fly is left to the widget.
    // Lifetime and speed are ranges so that the coins spread out instead of moving as one clump.
    settings.duration = 1.0f;
    settings.minLifetime = 0.7f;
    settings.maxLifetime = 1.0f;
    settings.minSpeed = 500;
    settings.maxSpeed = 1100;
    settings.shape = engine::ParticleSimulation::Shape::BoxEdge;
    settings.shapeScale = {120, 120};
    settings.seed = 42;
    // Starts inactive, as the heart does below, so the widget has to activate it before playing.
    flying->GetGameObject().SetActive(false);
    views.CoinParticles = flying;
    // A child of the counter, so the sparkles follow it when it moves. The x of -110 puts them
    // over the coin icon, centred at -118.
    views.CoinLandingVfx = MetaWidgetTemplates::BuildSparkles(*coins, "CoinLanding", {-110, 0});

    engine::UiParticleEmitter* heart = Emitter(root, "HeartParticles", {0, -150}, "icon_life", 140);
    heart->Config().duration = 0.1f;
    // A single particle at the start: one heart flies whatever the number of lives won.
    heart->Config().bursts = {{0, 1}};
    // Uses the widget's own constant, so the heart lives exactly as long as the widget takes its
    // flight to be. A separate number here could let it vanish early or linger after landing.
    heart->Config().minLifetime = heart->Config().maxLifetime = RewardSequenceWidget::HeartFlightSeconds;
    heart->Config().minSpeed = heart->Config().maxSpeed = 400;
    heart->Config().endSize = 80;
    // The counter's own heart flies, in its own colours.
    heart->Config().startColor = heart->Config().endColor = Color::White();
    heart->GetGameObject().SetActive(false);
    views.HeartFlyParticles = heart;
    // Same point as the heart's emitter, so the claim burst appears where the heart sets off; the
    // landing burst below belongs to the lives counter instead.
    views.HeartClaimVfx = MetaWidgetTemplates::BuildSparkles(root, "HeartClaim", {0, -150});
    views.HeartLandingVfx = MetaWidgetTemplates::BuildSparkles(*lives, "HeartLanding", {-110, 0});

    GameObject* grid = MetaWidgetParts::Box(root, "BoosterGrid", {0, 0}, {900, 500});
    // One group over the grid, so both rows fade together.
    views.BoosterUnlockCanvasGroup = grid->AddComponent<engine::CanvasGroup>();
    views.BoosterUnlockPrefab = {MetaWidgetTemplates::BoosterUnlockCell};
    // The rows are 220 high and centred at 120 and -120, which leaves a gap of 20 between them.
    // Three cells of 200 take 600 of a row's 700, leaving 100 for spacing.
    views.BoosterRewardRows = {{MetaWidgetParts::Box(*grid, "Row0", {0, 120}, {700, 220}), 3, 0}, {MetaWidgetParts::Box(*grid, "Row1", {0, -120}, {700, 220}), 3, 0}};
    widget->SetViews(std::move(views));
}

void BuildRewardedAdButton(GameObject& root) {
    MetaWidgetParts::Sized(root, {420, 150});
    auto* widget = root.AddComponent<RewardedAdButtonWidget>();
    RewardedAdButtonWidget::Views views;
    // The root's own group belongs to the template factory's reveal; the button's is its own.
    GameObject* body = MetaWidgetParts::Box(root, "Button", {0, 0}, {420, 150});
    views.Group = body->AddComponent<engine::CanvasGroup>();
    // Capsule and canvas group are on the same object, so changing the group's alpha affects the
    // capsule, the ad icon and the rewards as one.
    UiButton* uiButton = MetaWidgetParts::CapsuleButton(*body, {0.95f, 0.6f, 0.15f, 1}, MetaWidgetTemplates::RewardedAdButtonId);
    views.AdClaimButton = uiButton;
    MetaWidgetParts::Picture(*body, "AdIcon", "circle", {-150, 0}, {80, 80}, MetaWidgetParts::Cream);
    // Placed to the right of the ad icon: the row spans -100 to 200, the icon ends at -110 and the
    // body at 210, so 10 stays free on either side.
    GameObject* row = MetaWidgetParts::Box(*body, "Rewards", {50, 0}, {300, 130});
    // The layout group goes on a child of its own that fills the row; the collection widget sits
    // on the row and is handed this child as the container for its cells.
    GameObject* cells = row->CreateChild("Cells");
    cells->EnsureRectTransform()->StretchToParent();
    auto* layout = cells->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
    auto* collection = row->AddComponent<ResourceCollectionWidget>();
    // Refers to the cell by its asset id, not by the ResourceCell key, which is why Register
    // enters the same builder under both.
    collection->SetViews(ResourceDataWidgetReference(SerializableGuid(MetaWidgetTemplates::ResourceCellAsset)), cells);
    views.Rewards = collection;
    widget->SetViews(std::move(views));
}

}  // namespace

// Adds the counter to a root that already has its size, and returns the widget so that a larger
// template can keep it among its views.
CoinsWidgetView& MetaWidgetTemplates::BuildCoinsCounter(GameObject& root) {
    auto* counter = root.AddComponent<CoinsWidgetView>();
    MetaWidgetParts::Panel(root, "Bar", "capsule", {0, 0}, {320, 96}, MetaWidgetParts::Bar);
    engine::Image* icon = MetaWidgetParts::Picture(root, "Icon", "icon_coin", {-118, 0}, {96, 96}, Color::White());
    // The 170 box ends at 85, just short of the "+" button, which begins at 128 - 42 = 86. A large
    // balance therefore shrinks, down to about 31, rather than running under the button.
    engine::Text* amount = MetaWidgetParts::Label(root, "Amount", "0", 52, {0, 0}, {170, 80}, MetaWidgetParts::Cream);
    amount->SetBold(true);
    engine::UiParticleEmitter* glow = MetaWidgetTemplates::BuildSparkles(root, "Particles", {-118, 0});
    // Off until the counter needs it; the widget receives the whole object, so it can switch it
    // on.
    glow->GetGameObject().SetActive(false);
    GameObject* plus = nullptr;
    UiButton* shop = PlusButton(root, CoinsShopButtonId, {128, 0}, plus);
    // The icon goes in twice, as the image and as its transform.
    counter->SetViews(amount, icon, &glow->GetGameObject(), &icon->GetTransform(), shop, plus);
    return *counter;
}

// Built like the coins counter, on a root sized by the caller, but with the number inside the
// heart and the middle left to the countdown.
LivesStateWidget& MetaWidgetTemplates::BuildLivesCounter(GameObject& root) {
    auto* lives = root.AddComponent<LivesStateWidget>();
    MetaWidgetParts::Panel(root, "Bar", "capsule", {0, 0}, {320, 96}, MetaWidgetParts::Bar);
    engine::Image* heart = MetaWidgetParts::Picture(root, "Heart", "icon_life", {-118, 0}, {100, 100}, Color::White());
    // A child of the heart, not of the root, so the number moves and scales with it.
    engine::Text* count = MetaWidgetParts::Label(heart->GetGameObject(), "Count", "", 44, {0, 0}, {100, 100}, MetaWidgetParts::Cream);
    count->SetBold(true);
    engine::Text* line = MetaWidgetParts::Label(root, "Countdown", "", 44, {5, 0}, {170, 80}, MetaWidgetParts::Cream);
    GameObject* plus = nullptr;
    UiButton* shop = PlusButton(root, LivesShopButtonId, {128, 0}, plus);
    lives->SetViews(count, line, &heart->GetTransform(), heart, shop, plus);
    // Endless lives show their own heart, never the star of the star currency.
    lives->SetHeartSprites("icon_life", "icon_life_infinite");
    return *lives;
}

// The widget sits on the root and the visible dot is a child with the count inside it. Hiding the
// dot thus hides the number too, while the root and its widget stay active and can show it again.
RedDotWidget& MetaWidgetTemplates::BuildRedDot(GameObject& root) {
    auto* badge = root.AddComponent<RedDotWidget>();
    engine::Image* dot = MetaWidgetParts::Picture(root, "Dot", "circle", {0, 0}, {56, 56}, {0.9f, 0.2f, 0.2f, 1});
    engine::Text* count = MetaWidgetParts::Label(dot->GetGameObject(), "Count", "", 36, {0, 0}, {56, 56}, MetaWidgetParts::Cream);
    count->SetBold(true);
    badge->SetViews(&dot->GetGameObject(), count);
    return *badge;
}

// Makes the file-local cell builder available to other code, so a cell built directly matches one
// made from the template.
void MetaWidgetTemplates::BuildResourceCell(GameObject& root) { BuildCell(root); }

// One call registers the whole area: the templates built here and, through the same registry, the
// mastery and profile, star gallery and daily goals ones.
void MetaWidgetTemplates::Register(engine::TemplateRegistry& templates) {
    // The lambda sizes the root first, since the builder does not, and drops the returned
    // reference. The lives counter and the red dot below need the same.
    templates.Register(CoinsCounter, [](GameObject& root) {
        MetaWidgetParts::Sized(root, {320, 110});
        BuildCoinsCounter(root);
    });
    templates.Register(LivesCounter, [](GameObject& root) {
        MetaWidgetParts::Sized(root, {320, 110});
        BuildLivesCounter(root);
    });
    templates.Register(ResourceCell, BuildResourceCell);
    // The same cell under its asset id, for widgets that hold a reference to it, such as the
    // rewarded ad button's collection.
    templates.Register(ResourceCellAsset, BuildResourceCell);
    templates.Register(BoosterUnlockCell, BuildBoosterUnlockCell);
    templates.Register(RewardSequence, BuildRewardSequence);
    templates.Register(ShopProductCard, BuildShopProductCard);
    templates.Register(PlayOnShopProductCard, BuildPlayOnShopProductCard);
    MasteryProfileTemplates::Register(templates);
    StarGalleryPieceTemplates::Register(templates);
    templates.Register(RewardedAdButton, BuildRewardedAdButton);
    templates.Register(RedDot, [](GameObject& root) {
        MetaWidgetParts::Sized(root, {56, 56});
        BuildRedDot(root);
    });
    DailyGoalsWidgetTemplates::Register(templates);
    StarGalleryContentTemplates::Register(templates);
}

// A short one-off burst: eight stars at once, each living 0.4 seconds. At 200 to 320 units a
// second they get about 80 to 128 units away, which suits an icon of around 100. The caller
// decides when it plays.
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
    // Same colour as at the start with alpha 0, so the stars fade out without changing hue while
    // they shrink.
    settings.endColor = {1, 0.9f, 0.5f, 0};
    return emitter;
}

}  // namespace parlor
