/*
 * Builds the objects of the liquid sort board in code. Register ties each template name to a
 * builder, which fills the root it is given with components, sprites and particles and links them
 * to the widget's fields. BuildBottle brings most of it together: it extends the basic bottle,
 * instantiates the veil, ice and cork templates by name, and hands the parts to the state view and
 * the bottle widget. The veil skeleton and the bottle animator are built on first use and then
 * shared. Overlay positions derive from a few glass measurements, so they must keep matching the
 * bottle template.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortWidgetTemplates.h"

#include "Game/Core/Views/SpriteTemplates.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioView.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleStateView.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortFreezeWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameBackgroundWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortPlatformWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStarsWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStopperWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortVeilWidget.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/PlayOnPopUpContentWidget.h"
#include "Utilities/AnimationFrameUtils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The bottle template's glass, in world units: its body and neck (see BottleTemplates).
constexpr float Unit = 3.5f / 122;
// With Unit at about 0.0287, the glass centre lies at y 0.91, the body centre at 0.28 and the neck
// top at 3.43, and the body measures about 2.64 by 4.19. The veil, ice, cork and tap area are all
// placed from these values.
constexpr float GlassCentreY = -1.5f + 84 * Unit;
constexpr float BodyCentreY = GlassCentreY - 22 * Unit;
constexpr Vector2 BodySize{92 * Unit, 146 * Unit};
constexpr float NeckTopY = GlassCentreY + 88 * Unit;

// Orders inside the bottle's sorting group: the glass draws at 50, the liquid at 10 and below.
constexpr int CorkOrder = 60;
// Both bursts draw over everything else in the bottle, the cork included.
constexpr int ShardsOrder = 1100;
constexpr int AppearOrder = 1200;

constexpr auto Sprite = &SpriteTemplates::Add;

// Makes the emitter on a child object of its own, so it can be switched on and off without
// touching the parent's other parts.
engine::ParticleEmitter* Particles(engine::GameObject& parent, const char* name, Vector3 at, int order) {
    engine::GameObject* object = parent.CreateChild(name);
    object->GetTransform().SetLocalPosition(at);
    auto* particles = object->AddComponent<engine::ParticleEmitter>();
    particles->SetOrderInLayer(order);
    return particles;
}

// A burst that plays once.
void Burst(engine::ParticleEmitter& emitter, int count, const char* sprite, Color start, float speed, float size) {
    // With a rate of 0, all particles come from the single burst at time 0. Speeds spread from 40
    // to 100 percent of the given one: the shards' 5 gives 2 to 5. Size shrinks to a fifth, and
    // the end colour differs from the start only in its zero alpha, so particles fade without
    // changing hue.
    auto& c = emitter.Config();
    c.looping = false;
    c.duration = 0.1f;
    c.rate = 0;
    c.bursts = {{0, count}};
    c.minLifetime = 0.35f;
    c.maxLifetime = 0.7f;
    c.minSpeed = speed * 0.4f;
    c.maxSpeed = speed;
    c.spread = 360;
    c.gravity = {0, -4};
    c.startSize = size;
    c.endSize = size * 0.2f;
    c.startColor = start;
    c.endColor = {start.r, start.g, start.b, 0};
    c.sprite = sprite;
}


}  // namespace

std::shared_ptr<const engine::SkeletonData> LiquidSortWidgetTemplates::VeilSkeleton() {
    // The static is initialised once, on the first call, and all veils share the result. It is
    // const, so a veil's own tint has to go into its skeleton instance, as
    // LiquidSortVeilWidget::ApplySlotColors does.
    static const std::shared_ptr<const engine::SkeletonData> data = [] {
        auto d = std::make_shared<engine::SkeletonData>();
        d->name = "liquid_sort_veil";
        // The cloth hangs from a knot over the neck.
        d->bones = {{"root", -1, {0, 0}, 0, {1, 1}}, {"cloth", 0, {0, NeckTopY}, 0, {1, 1}}, {"knot", 1, {0, 0.1f}, 0, {1, 1}}};
        // The cloth bone sits at the neck top, so an offset of -hang puts a slot at the body
        // centre. Hang is about 3.16; less half the body height (2.09) it leaves 1.06 of neck. The
        // neck slot is 0.3 taller than that and centred on it, so it overlaps by 0.15 at each end.
        const float hang = NeckTopY - BodyCentreY;
        // The number after each name is a bone index: 1 is the cloth, 2 the knot. The change_color
        // names must match LiquidSortVeilWidget::ColorSlotNames, or the slot keeps its white.
        // Their alphas survive the tinting, while shade, neck and mark are not tinted at all.
        d->slots = {
            {"shade", 1, {0.08f, 0.08f, 0.12f, 0.92f}, {"rounded_rect", {BodySize.x + 0.3f, BodySize.y + 0.35f}, {0, -hang}, 0, true}},
            {"change_color_1", 1, {1, 1, 1, 0.78f}, {"rounded_rect", {BodySize.x + 0.2f, BodySize.y + 0.25f}, {0, -hang}, 0, true}},
            {"change_color_2", 1, {1, 1, 1, 0.45f}, {"capsule", {0.32f, BodySize.y * 0.85f}, {-0.7f, -hang - 0.1f}, 0, true}},
            {"change_color_3", 1, {1, 1, 1, 0.45f}, {"capsule", {0.32f, BodySize.y * 0.85f}, {0.7f, -hang - 0.1f}, 0, true}},
            {"neck", 1, {0.08f, 0.08f, 0.12f, 0.92f}, {"rounded_rect", {0.9f, hang - BodySize.y / 2 + 0.3f}, {0, -(hang - BodySize.y / 2) / 2}, 0, true}},
            {"change_color_4", 2, {1, 1, 1, 1}, {"circle", {0.7f, 0.7f}, {0, 0}, 0, false}},
            {"mark", 1, {1, 1, 1, 0.9f}, {"question", {1.1f, 1.1f}, {0, -hang}, 0, false}},
        };
        // The keys at 0 and 2 seconds are equal for both bones, so the loop restarts without a
        // jump.
        engine::SkeletonData::Animation idle;
        idle.name = LiquidSortVeilWidget::IdleAnimation;
        idle.duration = 2;
        idle.bones = {{1, {{0, {0, 0}, 0, {1, 1}}, {1, {0, 0}, 1.2f, {1.01f, 0.99f}}, {2, {0, 0}, 0, {1, 1}}}},
                      {2, {{0, {0, 0}, 0, {1, 1}}, {1, {0, 0.05f}, 0, {1.08f, 1.08f}}, {2, {0, 0}, 0, {1, 1}}}}};
        // Only the cloth is keyed: it dips by 0.15 first, then flies up by 2.2 while it shrinks.
        // The knot is its child bone and goes along.
        engine::SkeletonData::Animation open;
        open.name = LiquidSortVeilWidget::OpenAnimation;
        open.duration = 0.8f;
        open.bones = {{1, {{0, {0, 0}, 0, {1, 1}}, {0.25f, {0, -0.15f}, 0, {1.05f, 0.95f}}, {0.8f, {0, 2.2f}, 0, {0.6f, 0.35f}}}}};
        // Every slot stays opaque until 0.3 seconds and is gone at 0.8, when the animation ends
        // and the widget hides the cloth. The loop reads the slot list, so the slots must be
        // filled in before it; a slot added there fades too.
        for (int slot = 0; slot < static_cast<int>(d->slots.size()); ++slot)
            open.slots.push_back({slot, {{0, 1}, {0.3f, 1}, {0.8f, 0}}});
        d->animations = {idle, open};
        d->Validate();
        return d;
    }();
    return data;
}

std::shared_ptr<const engine::AnimatorController> LiquidSortWidgetTemplates::BottleAnimator() {
    // One controller serves all bottles, so nothing specific to a single bottle belongs in it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->Bool("Appearing").Bool("Filled").Trigger("BoosterShuffle").Trigger("FreezeShatter");
        auto& layer = c->GetLayer(0);
        layer.defaultState = "Idle";
        layer.AddState("Idle", 0.5f, true);
        layer.AddState("Appearing", 0.5f, true);
        layer.AddState("Filled", 1.0f);
        // The cork event falls partway through Filled, at frame 46, and carries the name the state
        // view declares. The state has to be added before it can be looked up here.
        layer.GetState("Filled").events.push_back({AnimationFrameUtils::FramesToSeconds(46), LiquidSortBottleStateView::CorkEvent});
        layer.AddState("Shuffle", AnimationFrameUtils::FramesToSeconds(110));
        layer.AddState("Shatter", AnimationFrameUtils::FramesToSeconds(16));
        layer.AddTransition("", "Shuffle").When("BoosterShuffle");
        layer.AddTransition("", "Shatter").When("FreezeShatter");
        // Filled and Appearing are held flags: setting one leads out of Idle, clearing it leads
        // back. Filled has no exit at its end, so a completed bottle stays in it until the flag is
        // cleared.
        layer.AddTransition("Idle", "Filled").When("Filled");
        layer.AddTransition("Filled", "Idle").When("Filled", engine::AnimatorController::ConditionMode::IfNot);
        layer.AddTransition("Idle", "Appearing").When("Appearing");
        layer.AddTransition("Appearing", "Idle").When("Appearing", engine::AnimatorController::ConditionMode::IfNot);
        // Shuffle and Shatter return to Idle when their time is up. If the Filled flag is still
        // set, the transition from Idle then takes the bottle back to Filled.
        layer.AddTransition("Shuffle", "Idle").AtExit();
        layer.AddTransition("Shatter", "Idle").AtExit();
        c->Validate();
        return c;
    }();
    return controller;
}

// BuildBottle and BuildStars refer to other templates by these names, so Veil, Freeze and Stopper
// must be registered before a bottle is built.
void LiquidSortWidgetTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(Bottle, &BuildBottle);
    templates.Register(Veil, &BuildVeil);
    templates.Register(Freeze, &BuildFreeze);
    templates.Register(Stopper, &BuildStopper);
    templates.Register(Platform, &BuildPlatform);
    templates.Register(Camera, &BuildCamera);
    templates.Register(Background, &BuildBackground);
    templates.Register(Stars, &BuildStars);
    templates.Register(Star, &BuildStar);
    templates.Register(Audio, &BuildAudio);
    templates.Register(PlayOnContent, &BuildPlayOnContent);
}

void LiquidSortWidgetTemplates::BuildVeil(engine::GameObject& root) {
    auto* veil = root.AddComponent<LiquidSortVeilWidget>();
    // The widget hides this child and not the root, so the reveal particles, which hang from the
    // root, can still play once the cloth is gone.
    engine::GameObject* cloth = root.CreateChild("Cloth");
    auto* front = cloth->AddComponent<engine::SkeletonAnimation>();
    front->Initialize(VeilSkeleton());
    veil->_veilObject = cloth;
    veil->_skeletonAnimation = front;
    engine::ParticleEmitter* sparkles = Particles(root, "RevealParticles", {0, BodyCentreY, 0}, 0);
    Burst(*sparkles, 16, "star", {1, 1, 0.85f, 1}, 3, 0.3f);
    // Starts inactive so that nothing sparkles when the veil is created; the widget activates it
    // during a reveal. No back skeleton is set here, and the widget skips a missing one.
    sparkles->GetGameObject().SetActive(false);
    veil->_revealParticles = sparkles;
    veil->LayersData() = {{front, 0}, {sparkles, 1}};
}

void LiquidSortWidgetTemplates::BuildFreeze(engine::GameObject& root) {
    auto* ice = root.AddComponent<LiquidSortFreezeWidget>();
    engine::SpriteRenderer* block =
        Sprite(root, "Ice", "rounded_rect", {BodySize.x + 0.25f, BodySize.y + 0.3f}, {0.72f, 0.9f, 1, 0.62f}, {0, BodyCentreY, 0}, 0);
    // Both sides of the ring use the body width, which keeps it round, about 1.85 across.
    engine::SpriteRenderer* rim =
        Sprite(root, "Rim", "ring", {BodySize.x * 0.7f, BodySize.x * 0.7f}, {1, 1, 1, 0.35f}, {0.3f, BodyCentreY + 0.9f, 0}, 0);
    engine::SpriteRenderer* shine = Sprite(root, "Shine", "capsule", {0.22f, BodySize.y * 0.6f}, {1, 1, 1, 0.55f},
                                           {-BodySize.x * 0.3f, BodyCentreY + 0.2f, 0}, 0);
    engine::ParticleEmitter* glints = Particles(root, "IdleParticles", {0, BodyCentreY, 0}, 0);
    auto& c = glints->Config();
    // At 2.5 particles a second, living 0.8 to 1.4 seconds, about three glints show at a time.
    c.rate = 2.5f;
    c.minLifetime = 0.8f;
    c.maxLifetime = 1.4f;
    c.minSpeed = 0.1f;
    c.maxSpeed = 0.4f;
    c.startSize = 0.28f;
    c.endSize = 0;
    c.startColor = {1, 1, 1, 0.9f};
    c.endColor = {0.8f, 0.95f, 1, 0};
    c.sprite = "star";
    // Glints start on the edge of a box 80 percent of the body's size, about 2.11 by 3.35, which
    // keeps them inside the ice block.
    c.shape = engine::ParticleSimulation::Shape::BoxEdge;
    c.shapeScale = {BodySize.x * 0.8f, BodySize.y * 0.8f};
    ice->_freezeSprite = block;
    ice->_idleParticles = glints;
    // The sprites and glints are all created with order 0; these entries give them their stacking,
    // from the block at the back to the glints in front.
    ice->LayersData() = {{block, 0}, {rim, 1}, {shine, 2}, {glints, 3}};
}

void LiquidSortWidgetTemplates::BuildStopper(engine::GameObject& root) {
    auto* cork = root.AddComponent<LiquidSortStopperWidget>();
    // The plug spans y 2.84 to 3.46, mostly inside the neck, and the cap spans 3.35 to 3.75. They
    // overlap by about 0.11, so no gap shows between them.
    engine::SpriteRenderer* plug =
        Sprite(root, "Plug", "rounded_rect", {0.6f, 0.62f}, {0.55f, 0.36f, 0.2f, 1}, {0, NeckTopY - 0.28f, 0}, 0);
    engine::SpriteRenderer* cap = Sprite(root, "Cap", "rounded_rect", {0.98f, 0.4f}, {0.74f, 0.5f, 0.29f, 1}, {0, NeckTopY + 0.12f, 0}, 0);
    cork->_stopperBottomPart = plug;
    cork->_stopperTopPart = cap;
    // The cap goes one above the plug, so it covers the plug's upper end, and both draw over the
    // glass.
    cork->LayersData() = {{plug, CorkOrder}, {cap, CorkOrder + 1}};
}

void LiquidSortWidgetTemplates::BuildBottle(engine::GameObject& root) {
    // This has to come first: the sorting group, the controller and the "Glass" child looked up
    // further down are not created in this method.
    BottleTemplates::BuildBottle(root);
    engine::TemplateRegistry& templates = root.GetEngine().Templates();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(BottleAnimator());
    animator->keepStateOnDisable = true;

    engine::GameObject* tap = root.CreateChild("TapArea");
    tap->GetTransform().SetLocalPosition({0, GlassCentreY, 0});
    auto* collider = tap->AddComponent<engine::BoxCollider2D>();
    // The area is centred on the glass, not the body, so that it takes in the neck. Its 192 units
    // reach 96 each way: the neck top is 88 above the centre and the bottom of the body 95 below,
    // so both ends are covered.
    collider->SetSize({BodySize.x + 0.2f, 192 * Unit});

    auto* veil = templates.Instantiate(Veil, &root)->GetComponent<LiquidSortVeilWidget>();
    auto* ice = templates.Instantiate(Freeze, &root)->GetComponent<LiquidSortFreezeWidget>();
    // BuildFreeze does not set the ice's reveal particles; the bottle supplies them here, on its
    // own root and at an order above the ice.
    engine::ParticleEmitter* shards = Particles(root, "FreezeShards", {0, BodyCentreY, 0}, ShardsOrder);
    Burst(*shards, 22, "white", {0.85f, 0.95f, 1, 1}, 5, 0.22f);
    shards->GetGameObject().SetActive(false);
    ice->_revealParticles = shards;
    auto* cork = templates.Instantiate(Stopper, &root)->GetComponent<LiquidSortStopperWidget>();
    // Switched off like the shards, so that a new bottle doesn't burst at once.
    engine::ParticleEmitter* appear = Particles(root, "AppearParticles", {0, BodyCentreY, 0}, AppearOrder);
    Burst(*appear, 18, "star", {1, 0.95f, 0.6f, 1}, 3.5f, 0.32f);
    appear->GetGameObject().SetActive(false);

    auto* look = root.AddComponent<LiquidSortBottleStateView>();
    look->animator = animator;
    // The state view and the bottle widget get the same cork, because the view shows it in the
    // filled state and the bottle hides it on setup.
    look->stopper = cork;
    // This is the root's own transform, so whatever is done to it carries the glass, veil, ice and
    // cork along.
    look->visual = &root.GetTransform();

    auto* bottle = root.AddComponent<LiquidSortBottleWidget>();
    bottle->_sortingGroup = root.GetComponent<engine::SortingGroup>();
    bottle->_animator = animator;
    bottle->_veilWidget = veil;
    bottle->_freezeWidget = ice;
    bottle->_stopperWidget = cork;
    bottle->_controller = root.GetComponent<BottleController>();
    bottle->_collider = collider;
    // Without a "Glass" child the front renderer simply stays unset.
    if (engine::GameObject* glass = root.Find("Glass")) bottle->_bottleFront = glass->GetComponent<engine::SpriteRenderer>();
    bottle->_appearParticles = appear;
    // Play scripts and tutorials find a bottle as "Bottle" with its index as the sub-id.
    bottle->_automationId = root.AddComponent<AutomatedInteractionId>("Bottle");
}

void LiquidSortWidgetTemplates::BuildPlatform(engine::GameObject& root) {
    root.AddComponent<LiquidSortPlatformWidget>();
    // The shelf the bottles stand on, under their feet.
    Sprite(root, "Shelf", "rounded_rect", {22, 0.34f}, {1, 1, 1, 0.16f}, {0, -1.62f, 0}, -10);
}

void LiquidSortWidgetTemplates::BuildCamera(engine::GameObject& root) { root.AddComponent<LiquidSortCameraGameWidget>(); }

void LiquidSortWidgetTemplates::BuildBackground(engine::GameObject& root) {
    auto* backdrop = root.AddComponent<LiquidSortGameBackgroundWidget>();
    // The background layers take orders -300 to -297, all below the -200 of the twinkling stars,
    // so the stars draw in front of them.
    backdrop->_top = Sprite(root, "Top", "panel", {1, 1}, {1, 1, 1, 0.12f}, {}, -300);
    backdrop->_top1 = Sprite(root, "Top1", "panel", {1, 1}, {1, 1, 1, 0.08f}, {0, 0, 1}, -299);
    backdrop->_bottom = Sprite(root, "Bottom", "rounded_rect", {1, 1}, {0, 0, 0, 0.28f}, {}, -300);
    backdrop->_centerDetail = Sprite(root, "Centre", "circle", {9, 9}, {1, 1, 1, 0.05f}, {}, -298);
    using C = CornerDetail::Corner;
    // All four sprites share the name "Corner", so the corner value stored beside each is what
    // tells them apart.
    for (C corner : {C::TopLeft, C::TopRight, C::BottomLeft, C::BottomRight})
        backdrop->_cornerDetails.push_back({Sprite(root, "Corner", "star", {1.4f, 1.4f}, {1, 1, 1, 0.2f}, {}, -297), corner});
    // Normal is filled in completely before it is copied, as the other two difficulties inherit
    // whatever they don't set themselves.
    BoardBackground normal;
    normal._difficulty = LevelDifficulty::Normal;
    normal._top = normal._top1 = "panel";
    normal._bottom = "rounded_rect";
    normal._cameraColor = {0.1f, 0.17f, 0.32f, 1};
    normal._cornerSprite = "star";
    normal._cornerDetailColor = {0.55f, 0.75f, 1, 0.25f};
    normal._centerSprite = "circle";
    normal._centerDetailColor = {0.5f, 0.7f, 1, 0.07f};
    // Hard keeps the panels and the centre circle of normal and changes colours, corner sprite and
    // the vertical factor of the top.
    BoardBackground hard = normal;
    hard._difficulty = LevelDifficulty::Hard;
    hard._cameraColor = {0.24f, 0.12f, 0.34f, 1};
    hard._cornerSprite = "heart";
    hard._cornerDetailColor = {1, 0.6f, 0.9f, 0.25f};
    hard._centerDetailColor = {0.9f, 0.5f, 1, 0.07f};
    hard._topVerticalFactor = 0.6f;
    // This copies normal, not hard, so a change made to hard does not reach it.
    BoardBackground superHard = normal;
    superHard._difficulty = LevelDifficulty::SuperHard;
    superHard._top = superHard._top1 = "rounded_rect";
    superHard._cameraColor = {0.32f, 0.07f, 0.12f, 1};
    superHard._cornerSprite = "gear";
    superHard._cornerDetailColor = {1, 0.55f, 0.4f, 0.28f};
    superHard._centerSprite = "ring";
    superHard._centerDetailColor = {1, 0.5f, 0.4f, 0.08f};
    superHard._topVerticalFactor = 0.7f;
    superHard._cornerInset = 1.3f;
    backdrop->_backgrounds = {normal, hard, superHard};
}

void LiquidSortWidgetTemplates::BuildStar(engine::GameObject& root) {
    auto* star = root.AddComponent<engine::ParticleEmitter>();
    star->SetOrderInLayer(-200);
    auto& c = star->Config();
    // At 1.2 particles a second, living 1.2 to 2.2 seconds, about two stars show at a time.
    c.rate = 1.2f;
    c.minLifetime = 1.2f;
    c.maxLifetime = 2.2f;
    c.minSpeed = 0;
    c.maxSpeed = 0.15f;
    c.startSize = 0.45f;
    c.endSize = 0;
    c.startColor = {1, 1, 0.9f, 0.85f};
    c.endColor = {0.8f, 0.9f, 1, 0};
    c.sprite = "star";
    // One star appears immediately; at this rate alone the first could take about 0.8 seconds.
    c.bursts = {{0, 1}};
}

void LiquidSortWidgetTemplates::BuildStars(engine::GameObject& root) {
    auto* stars = root.AddComponent<LiquidSortStarsWidget>();
    // Only the template name is handed over; the counts and frame times keep the widget's
    // defaults.
    stars->_particlesPrefab = Star;
}

void LiquidSortWidgetTemplates::BuildAudio(engine::GameObject& root) { root.AddComponent<LiquidSortAudioView>()->UseDefaultClips(); }

void LiquidSortWidgetTemplates::BuildPlayOnContent(engine::GameObject& root) {
    root.AddComponent<PlayOnPopUpContentWidget>();
    engine::RectTransform* rect = root.EnsureRectTransform();
    // Both anchors sit at the parent's centre, so the content keeps its 360 by 360 size whatever
    // the parent's size.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({360, 360});
    // Positions are offsets from the centre of the content, so with half its size being 180, the
    // plus disc at (95, -105) with radius 55 reaches 150 and -160 and stays inside.
    auto picture = [&root](const char* name, const char* sprite, Vector2 at, Vector2 size, Color color) {
        engine::GameObject* object = root.CreateChild(name);
        engine::RectTransform* rt = object->EnsureRectTransform();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetColor(color);
        // The pictures are decoration and must not take pointer hits.
        image->SetRaycastTarget(false);
    };
    picture("Glow", "circle", {0, 0}, {340, 340}, {1, 0.95f, 0.7f, 0.35f});
    picture("Bottle", "bottle", {0, 0}, {150, 300}, Color::White());
    // The plus sign is a disc with two crossed bars, 64 by 18 and 18 by 64. All three share one
    // position and have to be moved together.
    picture("Plus", "circle", {95, -105}, {110, 110}, {0.3f, 0.7f, 0.35f, 1});
    picture("PlusBar", "rounded_rect", {95, -105}, {64, 18}, Color::White());
    picture("PlusStem", "rounded_rect", {95, -105}, {18, 64}, Color::White());
}

}  // namespace parlor::liquidsort
