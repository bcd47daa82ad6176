/*
 * Builds the object trees of the gallery's pieces in code. Each builder sizes its root, adds the
 * piece's widget, makes the child pictures and labels and hands them to the widget through
 * SetViews. The reward and unlock cells share ClaimableCell, which adds the price tag, the check
 * and an animator run by ClaimController. Register ties the builders to the keys the pieces are
 * known by.
 */
#include "Ui/Components/StarGalleryPieceTemplates.h"

#include <memory>

#include "Ui/Components/AnimatorStateVisibility.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/MetaWidgetParts.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/StarGallery/StarGalleryCellAnimator.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/StarGallery/StarGalleryPipeSegmentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryRewardWidget.h"
#include "Ui/Components/StarGallery/StarGallerySectionWidget.h"
#include "Ui/Components/StarGallery/StarGalleryUnlockMinigameWidget.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

void BuildStarGalleryIndicator(GameObject& root) {
    MetaWidgetParts::Sized(root, {200, 90});
    auto* widget = root.AddComponent<StarGalleryIndicatorWidget>();
    engine::Image* back = MetaWidgetParts::Panel(root, "Background", "capsule", {0, 0}, {200, 90}, MetaWidgetParts::Bar);
    MetaWidgetParts::Picture(root, "Star", "star", {-60, 0}, {70, 70}, Color::White());
    engine::Text* amount = MetaWidgetParts::Label(root, "Amount", "0", 44, {25, 0}, {120, 70}, MetaWidgetParts::Cream);
    amount->SetBold(true);
    // The widget gets the background's rect besides the text, so it can work on the capsule
    // without looking it up by name.
    widget->SetViews(amount, back->GetGameObject().EnsureRectTransform());
}

// As tall as its parent, whatever height a list gives the cell, at the same width and place.
void StretchVertically(GameObject& object) {
    engine::RectTransform* rect = object.EnsureRectTransform();
    // Read before the layout changes and written back at the end: a border placed at x = -420
    // stays there, while y returns to 0.
    const Vector2 position = rect->AnchoredPosition();
    // The anchors now lie on the parent's bottom and top edges, so the height is the parent's plus
    // the size delta. With the delta's y at 0, a layer built 600 tall becomes 900 tall in a
    // 900-tall parent. Both x anchors stay at 0.5, which keeps the width fixed.
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    rect->SetSizeDelta({rect->SizeDelta().x, 0});
    rect->SetAnchoredPosition({position.x, 0});
}

// A bottom-anchored fill layer whose height the segment sets.
engine::RectTransform* PipeFill(GameObject& parent, const char* name, float width, Color color) {
    // Height 0 leaves the pipe empty until the segment sets a progress.
    engine::Image* fill = MetaWidgetParts::Panel(parent, name, "capsule", {0, 0}, {width, 0}, color);
    engine::RectTransform* rect = fill->GetGameObject().EnsureRectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot at the bottom, added height goes upwards only. A centred pivot would push
    // half of it, 50 of 100, below the pipe's foot.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

void BuildStarGalleryPipeSegment(GameObject& root) {
    MetaWidgetParts::Sized(root, {70, 240});
    auto* widget = root.AddComponent<StarGalleryPipeSegmentWidget>();
    StarGalleryPipeSegmentWidget::Views views;
    views.TubeImage = MetaWidgetParts::Panel(root, "Tube", MetaWidgetTemplates::PipePendingSprite, {0, 0}, {70, 240}, MetaWidgetParts::Bar);
    StretchVertically(views.TubeImage.Get()->GetGameObject());
    // The tube is built with the pending sprite; the widget gets both names so it can change the
    // picture later.
    views.PendingSprite = MetaWidgetTemplates::PipePendingSprite;
    views.CompletedSprite = MetaWidgetTemplates::PipeCompletedSprite;
    views.ProgressFill = PipeFill(root, "Fill", 50, {0.95f, 0.75f, 0.2f, 1});
    // Made after the 50-wide fill and only 20 wide, so it reads as a bright streak along the
    // middle of it.
    views.ProgressFill2 = PipeFill(root, "Shine", 20, {1, 0.95f, 0.7f, 1});
    views.ActiveGlowParticles = MetaWidgetTemplates::BuildSparkles(root, "Glow", {0, 0});
    widget->SetViews(std::move(views));
}

void BuildStarGallerySection(GameObject& root) {
    MetaWidgetParts::Sized(root, {900, 600});
    auto* widget = root.AddComponent<StarGallerySectionWidget>();
    StarGallerySectionWidget::Views views;
    views.BackgroundImage = MetaWidgetParts::Panel(root, "Middle", "rounded_rect", {0, 0}, {780, 600}, {0.35f, 0.3f, 0.6f, 1});
    // A RawImage rather than an Image, because the section widget scrolls the pattern through its
    // UV rectangle.
    auto* pattern = MetaWidgetParts::Box(root, "Pattern", {0, 0}, {780, 600})->AddComponent<engine::RawImage>();
    pattern->SetTexture("star");
    pattern->SetColor({1, 1, 1, 0.25f});
    // Shows the picture exactly once. UpdateWidget shifts x and y from here and leaves the width
    // and height of 1 alone.
    pattern->SetUvRect({0, 0, 1, 1});
    // The pattern covers the whole middle, so it must not take touches meant for what lies around
    // it.
    pattern->SetRaycastTarget(false);
    views.PatternImage = pattern;
    // Centred 420 from the middle and 60 wide, a border runs from 390 to 450: it starts where the
    // 780-wide middle ends and stops at the edge of the 900-wide root. Changing one of these
    // widths means changing the others.
    views.BackgroundBorderLeft = MetaWidgetParts::Panel(root, "BorderLeft", "capsule", {-420, 0}, {60, 600}, {0.25f, 0.2f, 0.45f, 1});
    views.BackgroundBorderRight = MetaWidgetParts::Panel(root, "BorderRight", "capsule", {420, 0}, {60, 600}, {0.25f, 0.2f, 0.45f, 1});
    for (GameObject* layer : {&views.BackgroundImage.Get()->GetGameObject(), &pattern->GetGameObject(),
                              &views.BackgroundBorderLeft.Get()->GetGameObject(), &views.BackgroundBorderRight.Get()->GetGameObject()})
        StretchVertically(*layer);
    widget->SetViews(std::move(views));
}

// Pending, a one-second claim, claimed; a reached cell goes straight to claimed, and back when
// recycled for one that is not.
std::shared_ptr<const engine::AnimatorController> ClaimController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The names come from StarGalleryCellAnimator, which the widgets use to drive the animator, so
    // both sides agree on them.
    controller->Bool(StarGalleryCellAnimator::ClaimedName).Trigger(StarGalleryCellAnimator::ClaimName);
    auto& layer = controller->GetLayer(0);
    // The claim state's length is ClaimSeconds from the animator helper, which keeps one source
    // for the animation's duration.
    layer.AddState("Pending", 1, true).AddState("Claiming", static_cast<float>(StarGalleryCellAnimator::ClaimSeconds));
    layer.AddState(MetaWidgetTemplates::ClaimedState, 1, true);
    layer.AddTransition("Pending", "Claiming").When(StarGalleryCellAnimator::ClaimName);
    // Leaves when the claim has run its time, without looking at the claimed flag.
    layer.AddTransition("Claiming", MetaWidgetTemplates::ClaimedState).AtExit();
    layer.AddTransition("Pending", MetaWidgetTemplates::ClaimedState).When(StarGalleryCellAnimator::ClaimedName);
    // This does look at the flag, so a claim that ends with it still false falls back to pending.
    // The flag has to be true by then for the check to stay.
    layer.AddTransition(MetaWidgetTemplates::ClaimedState, "Pending")
        .When(StarGalleryCellAnimator::ClaimedName, engine::AnimatorController::ConditionMode::IfNot);
    return controller;
}

// The price tag under a star-gallery cell, and the check its claimed state shows.
engine::Animator* ClaimableCell(GameObject& root, engine::Text*& price) {
    // In a 300-tall cell the tag spans y from -150 to -90. It ends at the cell's bottom edge and
    // overlaps by 5 the panel, which reaches down to -95.
    GameObject* tag = MetaWidgetParts::Box(root, "Price", {0, -120}, {150, 60});
    MetaWidgetParts::Panel(*tag, "Back", "capsule", {0, 0}, {150, 60}, MetaWidgetParts::Bar);
    MetaWidgetParts::Picture(*tag, "Star", "star", {-45, 0}, {44, 44}, Color::White());
    // Handed out through the reference parameter because the return value is already the animator.
    // It stays blank until a price is written to it.
    price = MetaWidgetParts::Label(*tag, "Amount", "", 36, {20, 0}, {90, 50}, MetaWidgetParts::Cream);
    GameObject* check = &MetaWidgetParts::Picture(root, "ClaimedCheck", "check", {85, 85}, {70, 70}, MetaWidgetParts::Green)->GetGameObject();
    check->SetActive(false);
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ClaimController());
    // Ties the check to the state of the same name in ClaimController; renaming the state in one
    // place only would leave the check hidden.
    root.AddComponent<AnimatorStateVisibility>()->Set(animator, MetaWidgetTemplates::ClaimedState, check);
    return animator;
}

void BuildStarGalleryReward(GameObject& root) {
    MetaWidgetParts::Sized(root, {260, 300});
    auto* widget = root.AddComponent<StarGalleryRewardWidget>();
    StarGalleryRewardWidget::Views views;
    // Panel, reward cells, price tag and animator all hang under this inner box, so they can move
    // as one while the root keeps the place it was given.
    GameObject* move = MetaWidgetParts::Box(root, "MoveRoot", {0, 0}, {260, 300});
    views.MoveRoot = move->EnsureRectTransform();
    MetaWidgetParts::Panel(*move, "Panel", "rounded_rect", {0, 20}, {230, 230}, MetaWidgetParts::Cream);
    // The second cell is the glow copy the claim animation fades in over the first.
    GameObject* first = MetaWidgetParts::Box(*move, "Reward", {0, 20}, {160, 160});
    MetaWidgetTemplates::BuildResourceCell(*first);
    GameObject* second = MetaWidgetParts::Box(*move, "RewardGlow", {0, 20}, {160, 160});
    MetaWidgetTemplates::BuildResourceCell(*second);
    second->SetActive(false);
    // Looked up after BuildResourceCell has run, since the cells are bare boxes before it.
    views.RewardResource = first->GetComponent<ResourceDataWidget>();
    views.RewardResource2 = second->GetComponent<ResourceDataWidget>();
    engine::Text* price = nullptr;
    // The animator sits on the inner box here, not on the root as in the unlock cell, so the view
    // must carry the reference.
    views.Animator = ClaimableCell(*move, price);
    views.PriceText = price;
    widget->SetViews(std::move(views));
}

void BuildStarGalleryUnlockMinigame(GameObject& root) {
    MetaWidgetParts::Sized(root, {260, 300});
    auto* widget = root.AddComponent<StarGalleryUnlockMinigameWidget>();
    StarGalleryUnlockMinigameWidget::Views views;
    MetaWidgetParts::Panel(root, "Panel", "rounded_rect", {0, 20}, {230, 230}, {0.45f, 0.4f, 0.7f, 1});
    views.MinigameUnlockImage = MetaWidgetParts::Picture(root, "Game", "question", {0, 20}, {170, 170}, Color::White());
    // Same place and size as the picture below it, at half opacity, so that it covers it exactly
    // once switched on.
    engine::Image* glow = MetaWidgetParts::Picture(root, "GameGlow", "question", {0, 20}, {170, 170}, {1, 1, 1, 0.5f});
    glow->GetGameObject().SetActive(false);
    views.MinigameUnlockImage2 = glow;
    engine::Text* price = nullptr;
    views.Animator = ClaimableCell(root, price);
    views.PriceText = price;
    widget->SetViews(std::move(views));
}

}  // namespace

// A key must stay paired with the builder of its own piece, because the builder decides which
// widget the finished object carries.
void StarGalleryPieceTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(MetaWidgetTemplates::StarGalleryIndicator, BuildStarGalleryIndicator);
    templates.Register(MetaWidgetTemplates::StarGalleryPipeSegment, BuildStarGalleryPipeSegment);
    templates.Register(MetaWidgetTemplates::StarGallerySection, BuildStarGallerySection);
    templates.Register(MetaWidgetTemplates::StarGalleryReward, BuildStarGalleryReward);
    templates.Register(MetaWidgetTemplates::StarGalleryUnlockMinigame, BuildStarGalleryUnlockMinigame);
}

}  // namespace parlor
