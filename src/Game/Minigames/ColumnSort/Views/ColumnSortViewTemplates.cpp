/*
 * Builds the object trees a column-sort level is made from, adding components and sprites and
 * wiring them into the views' references. Register ties each template name to a builder, and the
 * board's prefabs and the config refer to those names, so platforms, rods and pieces come from
 * separate templates. The LayersData lists pair renderers with order offsets, which decide what
 * draws in front within one object. Pieces and hidden pieces take their animator controller from
 * RodItemAnimation, while the veils share one built here.
 */
#include "Game/Minigames/ColumnSort/Views/ColumnSortViewTemplates.h"

#include "Game/Core/Views/ParticlesView.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortConfig.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortView.h"
#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "Game/Minigames/ColumnSort/Views/RodHiddenItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodItemAnimation.h"
#include "Game/Minigames/ColumnSort/Views/RodItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "Game/Core/Views/SpriteTemplates.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

namespace {

engine::Animator* PieceAnimator(engine::GameObject& root) {
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(RodItemAnimation::Controller());
    return animator;
}

// The path is Covered, then Revealing on the trigger, then Open once Revealing has run its time.
// No transition leads out of Open, so the graph itself never covers a veil again.
std::shared_ptr<const engine::AnimatorController> VeilController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->Trigger("Reveal");
        auto& layer = c->GetLayer(0);
        layer.AddState("Covered", 1, true);
        // Takes its length from VeilView::RevealTime, so code that waits for that time stays in
        // step with the state.
        layer.AddState("Revealing", VeilView::RevealTime);
        layer.AddState("Open", 1, true);
        layer.AddTransition("Covered", "Revealing").When("Reveal");
        layer.AddTransition("Revealing", "Open").AtExit();
        c->Validate();
        return c;
    }();
    return controller;
}

}  // namespace

void ColumnSortViewTemplates::BuildItem(engine::GameObject& root) {
    auto* view = root.AddComponent<RodItemView>();
    view->SetAnimator(PieceAnimator(root));
    // The sprites hang on a child, so moving or scaling the visual leaves the root's own transform
    // alone.
    engine::GameObject* visual = root.CreateChild("Visual");
    view->visual = &visual->GetTransform();
    view->back = SpriteTemplates::Add(*visual, "Back", "capsule", {0.78f, 0.2f}, engine::Color::White(), {0, 0.06f, 0});
    view->activeSpriteOutlineGlow = SpriteTemplates::Add(*visual, "OutlineGlow", "capsule", {1.0f, 0.33f}, engine::Color::Clear());
    view->front = SpriteTemplates::Add(*visual, "Front", "capsule", {0.92f, 0.26f}, engine::Color::White());
    view->activeSpriteGlow = SpriteTemplates::Add(*visual, "Glow", "capsule", {0.7f, 0.1f}, engine::Color::Clear(), {0, 0.05f, 0});
    // Back to front: back, outline glow, front, glow. The outline is wider than the front sprite,
    // 1.0 against 0.92, so it shows as a rim around it.
    view->LayersData() = {{view->back.Get(), -1}, {view->activeSpriteOutlineGlow.Get(), 0}, {view->front.Get(), 1},
                          {view->activeSpriteGlow.Get(), 2}};
    // A fly between rods on one level arcs over the top; up and down ease in and out.
    view->flySameLevelCurve = [](float t) { return t; };
    // Fast at first, then slowing: halfway through the time, 0.75 of the rise is done.
    view->flyUpLevelCurve = [](float t) { return 1 - (1 - t) * (1 - t); };
    // The mirror case, slow at first and then faster: halfway through the time, only 0.25 of the
    // drop is done.
    view->flyDownLevelCurve = [](float t) { return t * t; };
}

void ColumnSortViewTemplates::BuildHiddenItem(engine::GameObject& root) {
    auto* view = root.AddComponent<RodHiddenItemView>();
    view->SetAnimator(PieceAnimator(root));
    engine::GameObject* visual = root.CreateChild("Visual");
    view->mainSpriteBack = SpriteTemplates::Add(*visual, "BoxBack", "rounded_rect", {0.84f, 0.22f}, {0.42f, 0.3f, 0.2f, 1}, {0, 0.05f, 0});
    view->mainSpriteFront = SpriteTemplates::Add(*visual, "BoxFront", "panel", {0.94f, 0.27f}, {0.72f, 0.55f, 0.36f, 1});
    view->spawnContainer = root.CreateChild("Spawn");
    // The offsets -2 and 5 enclose the -1 to 2 of a piece from BuildItem, so a piece with the same
    // base order draws between the back and the front of the box. A new piece layer has to stay
    // inside that range.
    view->LayersData() = {{view->mainSpriteBack.Get(), -2}, {view->mainSpriteFront.Get(), 5}};
}

// Uses the sizes, the offset and the layer order of a piece's back and front sprites, so a hint
// lines up with a real piece. Change them together. Both sprites start fully transparent.
void ColumnSortViewTemplates::BuildHintItem(engine::GameObject& root) {
    auto* view = root.AddComponent<RodHintItemView>();
    view->back = SpriteTemplates::Add(root, "Back", "capsule", {0.78f, 0.2f}, engine::Color::Clear(), {0, 0.06f, 0});
    view->front = SpriteTemplates::Add(root, "Front", "capsule", {0.92f, 0.26f}, engine::Color::Clear());
    view->LayersData() = {{view->back.Get(), -1}, {view->front.Get(), 1}};
}

void ColumnSortViewTemplates::BuildRod(engine::GameObject& root) {
    auto* rod = root.AddComponent<RodView>();
    // Rods built here share one config object, so a change to it would show on all of them.
    rod->cfg = ColumnSortConfig::Default();
    // Play scripts and tutorials find a rod as "Rod" with its index as the sub-id.
    rod->automationId = root.AddComponent<AutomatedInteractionId>("Rod");
    auto* collider = root.AddComponent<engine::BoxCollider2D>();
    collider->SetSize({1, 1});
    rod->collider = collider;
    rod->shadowSprite = SpriteTemplates::Add(root, "Shadow", "circle", {1.1f, 0.22f}, {0, 0, 0, 0.35f}, {0, -0.02f, 0});
    rod->baseSprite = SpriteTemplates::Add(root, "Base", "capsule", {0.86f, 0.14f}, {0.55f, 0.38f, 0.25f, 1}, {0, 0.02f, 0});
    rod->rodSprite = SpriteTemplates::Add(root, "Rod", "rounded_rect", {0.11f, 1}, {0.86f, 0.72f, 0.52f, 1});
    rod->iceSprite = SpriteTemplates::Add(root, "Ice", "rounded_rect", {0.96f, 1}, {0.72f, 0.9f, 1, 0.78f});
    rod->iceSprite->GetGameObject().SetActive(false);

    engine::GameObject* glassObject = root.CreateChild("Glass");
    auto* glass = glassObject->AddComponent<GlassView>();
    // Only the width matters here: GlassView::Init keeps it and replaces the height with one
    // worked out from the rod.
    glass->glassSprite = SpriteTemplates::Add(*glassObject, "GlassSprite", "rounded_rect", {1.0f, 1}, {0.85f, 0.95f, 1, 1});
    // Replaces the sprite's own alpha of 1 as soon as GlassView::Init runs, because Init ends by
    // switching the glass off, which also writes this value.
    glass->shownAlpha = 0.4f;
    engine::GameObject* shine = glassObject->CreateChild("Shine");
    SpriteTemplates::Add(*shine, "Star", "star", {0.3f, 0.3f}, {1, 1, 1, 0.9f}, {0.3f, -0.2f, 0});
    // The glass view turns the shine on and off together with the glass sprite.
    glass->particles = shine;
    // The star must already have been added under the shine, since this lookup is how its renderer
    // is found.
    glass->LayersData() = {{glass->glassSprite.Get(), 0}, {shine->GetComponentInChildren<engine::SpriteRenderer>(true), 1}};
    rod->glassView = glass;

    engine::GameObject* veilObject = root.CreateChild("Veil");
    auto* veil = veilObject->AddComponent<VeilView>();
    auto* veilAnimator = veilObject->AddComponent<engine::Animator>();
    veilAnimator->SetController(VeilController());
    veil->veilAnimator = veilAnimator;
    veil->veilSprite = SpriteTemplates::Add(*veilObject, "VeilSprite", "rounded_rect", {1.0f, 1}, engine::Color::White());
    veil->veilSpriteFront = SpriteTemplates::Add(*veilObject, "VeilFront", "circle", {0.42f, 0.42f}, engine::Color::White());
    veil->LayersData() = {{veil->veilSprite.Get(), 0}, {veil->veilSpriteFront.Get(), 1}};
    rod->veilView = veil;

    engine::GameObject* particlesObject = root.CreateChild("AppearParticles");
    auto* particles = particlesObject->AddComponent<ParticlesView>();
    engine::GameObject* sparkObject = particlesObject->CreateChild("Sparks");
    auto* sparks = sparkObject->AddComponent<engine::ParticleEmitter>();
    auto& config = sparks->Config();
    // With no steady rate and no looping, the single burst of 14 at time 0 is all that is emitted.
    // The stars live 0.4 to 0.7 s, shrinking to nothing and fading out.
    config.rate = 0;
    config.looping = false;
    config.bursts = {{0, 14}};
    config.minLifetime = 0.4f;
    config.maxLifetime = 0.7f;
    config.minSpeed = 1;
    config.maxSpeed = 2.2f;
    config.startSize = 0.16f;
    config.endSize = 0;
    config.sprite = "star";
    config.startColor = {1, 0.95f, 0.6f, 1};
    config.endColor = {1, 1, 1, 0};
    // Starts inactive, so the burst does not go off as soon as the rod is built.
    sparkObject->SetActive(false);
    particles->ParticleSystems().push_back(sparks);
    particles->LayersData() = {{sparks, 0}};
    rod->appearParticles = particles;
}

void ColumnSortViewTemplates::BuildPlatform(engine::GameObject& root) {
    auto* platform = root.AddComponent<PlatformView>();
    platform->spriteRenderer = SpriteTemplates::Add(root, "Platform", "rounded_rect", {1, 0.22f}, {0.45f, 0.3f, 0.2f, 1});
    // Puts the platform behind sprites of a higher order; PlatformView::SetSortingOrder can
    // replace the value later.
    platform->spriteRenderer->SetOrderInLayer(-10);
}

namespace {

// The board object is also the parent given for the rods, so they belong to the same object as the
// board component.
void BuildView(engine::GameObject& root) {
    auto* view = root.AddComponent<ColumnSortView>();
    engine::GameObject* boardObject = root.CreateChild("Board");
    auto* board = boardObject->AddComponent<ColumnSortBoardView>();
    board->platformPrefab = {ColumnSortViewTemplates::Platform};
    board->rodPrefab = {ColumnSortViewTemplates::Rod};
    board->rodsParent = boardObject;
    // ColumnSortView::Cleanup reaches the board only through this reference; left empty, the board
    // would go on listening to its rods.
    view->_boardView = board;
}

}  // namespace

// The prefabs name these same constants, so all six templates have to be registered before a level
// is built from them.
void ColumnSortViewTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(View, &BuildView);
    templates.Register(Platform, &BuildPlatform);
    templates.Register(Rod, &BuildRod);
    templates.Register(Item, &BuildItem);
    templates.Register(HiddenItem, &BuildHiddenItem);
    templates.Register(HintItem, &BuildHintItem);
}

}  // namespace parlor::columnsort
