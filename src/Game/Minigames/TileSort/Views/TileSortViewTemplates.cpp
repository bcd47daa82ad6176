/*
 * Builds the tile-sort scene objects in code. Register files one builder per template name; a
 * builder gets a game object, adds components and children to it, and stores pointers to them in
 * the fields of the view it created. BuildView runs BuildTray, which runs BuildCelebrations, so
 * one root carries the tray with its effects, while cells and dividers reach the tray as template
 * names. Draw order across the builders hangs on TrayOrder and WarningOrder, and the particle
 * emitters are built stopped.
 */
#include "Game/Minigames/TileSort/Views/TileSortViewTemplates.h"

#include "Game/Minigames/Common/TrayLastCellHintView.h"
#include "Game/Minigames/TileSort/Audio/TileSortAudioView.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardView.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortClearAnimationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortMatchStreakCelebrationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortSuperbMomentCelebrationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortTrayProgressView.h"
#include "Game/Minigames/TileSort/Views/TileSortExtraSpaceView.h"
#include "Game/Minigames/TileSort/Views/TileSortView.h"
#include "Game/Core/Views/SpriteTemplates.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Game/Core/Views/ParticlesView.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SortingGroup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TrailRenderer.h"

namespace parlor::tilesort {

namespace {

// The tray holds the tiles at this scale: a 2-unit tile in a slot of 1.3.
constexpr float TrayTileScale = 0.62f;
// Shared by the cell glow, the tray's cell width and the divider offset, which must agree. A
// 2-unit tile at 0.62 is 1.24 wide, leaving 0.06 of the slot free.
constexpr float TrayCellWidth = 1.3f;
// A resting tile's band is 0 and a flying one's above every layer: the tray is drawn below both,
// the warning above all.
constexpr int TrayOrder = -40;
// The effects are placed just under this value: particle bursts at one less, the clear sweep at
// two less, so the warning banner covers both.
constexpr int WarningOrder = 1 << 20;
const engine::Color Stone{0.97f, 0.94f, 0.86f, 1};
const engine::Color TrayWood{0.46f, 0.3f, 0.2f, 1};

// Declared ahead because BuildTile uses both before their definitions.
engine::ParticleEmitter* Burst(engine::GameObject& parent, const char* name, int count, engine::Color color, const char* sprite, float speed);
ParticlesView* PressSparkles(engine::GameObject& tile);

// The sprites sit under "Body", which the view gets as ctrlBase, while the trail and particles
// hang from the root, so moving or scaling the body alone leaves them where they are.
void BuildTile(engine::GameObject& root) {
    root.AddComponent<engine::SortingGroup>();
    auto* view = root.AddComponent<TileSortBoardItemView>();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(TileSortBoardItemView::Controller());
    view->SetAnimator(animator);
    root.AddComponent<AutomatedInteractionId>(TileSortBoardItemView::AutomationId);
    engine::GameObject* body = root.CreateChild("Body");
    view->ctrlBase = &body->GetTransform();
    // The stone carries the collider, so taps stack as the stones are drawn.
    engine::SpriteRenderer* shadow = SpriteTemplates::Add(*body, "Shadow", "rounded_rect", {1.92f, 1.92f}, {0.25f, 0.2f, 0.15f, 0.45f}, {0.05f, -0.12f, 0});
    engine::SpriteRenderer* stone = SpriteTemplates::Add(*body, "Stone", "rounded_rect", {1.86f, 1.86f}, Stone);
    view->_collider = stone->GetGameObject().AddComponent<engine::BoxCollider2D>();
    engine::SpriteRenderer* shape = SpriteTemplates::Add(*body, "Shape", "circle", {1.15f, 1.15f}, engine::Color::White());
    view->stoneSprite = stone;
    view->shapeSprite = shape;
    // Under the tile's own sprites and still above the tiles it flies over.
    auto* trail = root.CreateChild("Trail")->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.18f);
    trail->SetWidths(1.1f, 0.1f);
    trail->SetColor({1, 0.93f, 0.7f, 0.55f});
    // Nothing is trailed until emission is switched on through the view's trail field.
    trail->SetEmitting(false);
    view->trail = trail;
    // Each renderer is paired with its place within the tile: trail at the bottom, then shadow,
    // stone and shape. A sprite added to the tile needs its own entry to have a place in this
    // order.
    view->LayersData() = {{trail, -1}, {shadow, 0}, {stone, 1}, {shape, 2}};
    view->impactParticles = Burst(root, "ImpactParticles", 12, Stone, "circle", 4);
    view->pressAndHoldParticlesView = PressSparkles(root);
}

// Sparkles rising from the stone's edge for as long as the tile is held; off until then.
ParticlesView* PressSparkles(engine::GameObject& tile) {
    engine::GameObject* object = tile.CreateChild("PressAndHoldParticles");
    auto* view = object->AddComponent<ParticlesView>();
    auto* emitter = object->CreateChild("Sparkles")->AddComponent<engine::ParticleEmitter>();
    auto& config = emitter->Config();
    config.rate = 30;
    config.looping = true;
    config.duration = 1;
    config.minLifetime = 0.3f;
    config.maxLifetime = 0.55f;
    config.minSpeed = 0.4f;
    config.maxSpeed = 1.1f;
    config.direction = 90;
    config.spread = 120;
    // Each sparkle shrinks from this size to nothing while its colour goes to zero alpha, so none
    // vanishes abruptly.
    config.startSize = 0.22f;
    config.endSize = 0;
    config.endColor = {1, 1, 1, 0};
    config.sprite = "circle";
    config.shape = engine::ParticleSimulation::Shape::BoxEdge;
    // Slightly larger than the 1.86 stone, so the sparkles start just outside its edge.
    config.shapeScale = {1.9f, 1.9f};
    // The emitter is both stopped and inactive, so showing the sparkles takes activating its
    // object as well as playing it.
    emitter->Stop(true);
    emitter->GetGameObject().SetActive(false);
    view->ParticleSystems() = {emitter};
    view->LayersData() = {{emitter, 0}};
    return view;
}

// A cell starts as a scaled root with a hidden glow; it holds no tile sprite of its own.
void BuildTrayCell(engine::GameObject& root) {
    auto* cell = root.AddComponent<TileSortTrayCellView>();
    engine::SpriteRenderer* glow = SpriteTemplates::Add(root, "Glow", "rounded_rect", {TrayCellWidth, 1.4f}, {1, 1, 1, 0});
    // The tray stacks upwards from -40: back, front at -39, dividers at -38, this glow at -37 and
    // the last-cell glows at -36. All stay below the resting tiles' band of 0.
    glow->SetOrderInLayer(TrayOrder + 3);
    // The glow is inactive as well as transparent, so both its active state and its alpha have to
    // change before it shows.
    glow->GetGameObject().SetActive(false);
    cell->_glow = glow;
    root.GetTransform().SetLocalScale({TrayTileScale, TrayTileScale, 1});
    // Cancels the root's scale: 0.62 times 1/0.62 is 1, so the glow keeps its 1.3 by 1.4 size and
    // fills the slot while the tile is shrunk.
    glow->GetTransform().SetLocalScale({1 / TrayTileScale, 1 / TrayTileScale, 1});
}

void BuildDivider(engine::GameObject& root) {
    auto* line = root.AddComponent<engine::SpriteRenderer>();
    line->SetSprite("white");
    line->SetSize({0.04f, 1.2f});
    line->SetColor({0.3f, 0.19f, 0.12f, 0.8f});
    // Above both tray panels and below the cell glow, so a glowing cell covers the line.
    line->SetOrderInLayer(TrayOrder + 2);
}

// Makes a one-shot emitter: with a zero rate, the particles come from the single burst of `count`
// at time 0. Speeds run from half of `speed` up to all of it, so 4 gives 2 to 4. The caller may
// still change the configuration afterwards, as the tray's inner glow does.
engine::ParticleEmitter* Burst(engine::GameObject& parent, const char* name, int count, engine::Color color, const char* sprite, float speed) {
    auto* emitter = parent.CreateChild(name)->AddComponent<engine::ParticleEmitter>();
    auto& config = emitter->Config();
    config.rate = 0;
    config.looping = false;
    config.duration = 0.6f;
    config.bursts = {{0, count}};
    config.minLifetime = 0.4f;
    config.maxLifetime = 0.8f;
    config.minSpeed = speed * 0.5f;
    config.maxSpeed = speed;
    config.gravity = {0, -3};
    config.startSize = 0.22f;
    config.endSize = 0;
    config.startColor = color;
    // Same colour at zero alpha, so particles fade without shifting hue.
    config.endColor = {color.r, color.g, color.b, 0};
    config.sprite = sprite;
    emitter->SetOrderInLayer(WarningOrder - 1);
    // Keeps the burst from playing as soon as the object is created.
    emitter->Stop(true);
    return emitter;
}

// The tray's clear sweep: a bright band crossing the tray leftwards ("regular_left"), or growing
// from its middle over the whole tray at the level's end ("last").
std::shared_ptr<const engine::SkeletonData> ClearSweep() {
    // Built on the first call and shared by each later one; the data is const because several
    // trays may hold it at once.
    static const std::shared_ptr<const engine::SkeletonData> sweep = [] {
        using Data = engine::SkeletonData;
        auto d = std::make_shared<Data>();
        d->name = "tray_clear";
        // The second value is the parent's index: "band" hangs from bone 0, the root. The slots
        // and both animations refer to the band as bone 1, so reordering this list means changing
        // those numbers too.
        d->bones = {{"root", -1, {}, 0, {1, 1}}, {"band", 0, {}, 0, {1, 1}}};
        d->slots = {{"glow", 1, {1, 0.95f, 0.75f, 0.8f}, {"rounded_rect", {2.4f, 1.7f}, {}, 0, true}},
                    {"core", 1, {1, 1, 1, 0.9f}, {"rounded_rect", {0.8f, 1.5f}, {}, 0, true}}};
        Data::Animation left{"regular_left", 0.5f, {}, {}, {}};
        // The band's centre goes from x = 4 to -4 in half a second. The tray's half-width is 4.75
        // and the glow's is 1.2, so the glow reaches 5.2 at the start and passes both ends.
        left.bones.push_back({1, {{0, {4, 0}, 0, {1, 1}}, {0.5f, {-4, 0}, 0, {1.2f, 1}}}});
        // Both slots rise from 0 to 1 within 0.1 s and are back at 0 on the last key, so no band
        // is left on screen when the sweep ends.
        left.slots = {{0, {{0, 0}, {0.1f, 1}, {0.5f, 0}}}, {1, {{0, 0}, {0.1f, 1}, {0.5f, 0}}}};
        Data::Animation last{"last", 0.8f, {}, {}, {}};
        // The band stays centred and only its scale changes. At scale 4 the 2.4-wide glow measures
        // 9.6, just over the tray's 9.5; a wider tray would need a larger scale here.
        last.bones.push_back({1, {{0, {}, 0, {0.2f, 1}}, {0.5f, {}, 0, {4, 1}}, {0.8f, {}, 0, {4.2f, 1.1f}}}});
        last.slots = {{0, {{0, 0}, {0.2f, 1}, {0.8f, 0}}}, {1, {{0, 0}, {0.2f, 1}, {0.8f, 0}}}};
        d->animations = {left, last};
        return d;
    }();
    return sweep;
}

// The celebrations over the tray: the progress bursts with three phases of glow inside it, the
// every-fifth-match confetti and the superb-moment burst.
void BuildCelebrations(engine::GameObject& body, TileSortTrayView& tray) {
    engine::GameObject* progressObject = body.CreateChild("Progress");
    auto* progress = progressObject->AddComponent<TileSortTrayProgressView>();
    progress->_blast = Burst(*progressObject, "Blast", 24, {1, 0.85f, 0.4f, 1}, "star", 5);
    progress->_blastBlockerDebrisBases = {Burst(*progressObject, "Debris", 12, engine::Color::White(), "circle", 3)};
    const engine::Color phases[] = {{0.45f, 0.8f, 1, 1}, {0.7f, 0.5f, 1, 1}, {1, 0.55f, 0.3f, 1}};
    for (const engine::Color& color : phases) {
        // A burst count of 0 gives only the shared settings; looping and a steady rate are then
        // set to make it a continuous glow.
        engine::ParticleEmitter* inside = Burst(*progressObject, "InsideTray", 0, color, "circle", 0.4f);
        inside->Config().looping = true;
        inside->Config().rate = 12;
        inside->Config().shape = engine::ParticleEmitter::Shape::BoxEdge;
        // Kept inside the 9.5 by 1.9 tray, with 0.5 to spare at each end and 0.35 above and below.
        inside->Config().shapeScale = {8.5f, 1.2f};
        inside->GetGameObject().SetActive(false);
        // Pushed in the order of `phases`, so an index in this list is the index of the phase.
        progress->_progressFxs.push_back({inside, color});
    }
    tray._progressView = progress;
    engine::GameObject* streakObject = body.CreateChild("MatchStreak");
    auto* streak = streakObject->AddComponent<TileSortMatchStreakCelebrationView>();
    streak->_confettiParticles = Burst(*streakObject, "Confetti", 40, {1, 0.5f, 0.6f, 1}, "rounded_rect", 7);
    tray._matchStreakView = streak;
    engine::GameObject* superbObject = body.CreateChild("SuperbMoment");
    auto* superb = superbObject->AddComponent<TileSortSuperbMomentCelebrationView>();
    superb->_superbMomentTray = Burst(*superbObject, "Tray", 30, {0.5f, 1, 0.6f, 1}, "star", 4);
    superb->Configure(Burst(*superbObject, "Confetti", 40, {1, 0.9f, 0.3f, 1}, "rounded_rect", 7));
    tray._superbMomentView = superb;
    engine::GameObject* clearObject = body.CreateChild("Clear");
    auto* clear = clearObject->AddComponent<TileSortClearAnimationView>();
    auto* sweep = clearObject->CreateChild("Sweep")->AddComponent<engine::SkeletonAnimation>();
    sweep->Initialize(ClearSweep());
    sweep->SetOrderInLayer(WarningOrder - 2);
    clear->_skeletonAnimation = sweep;
    clear->_explosionVfx = Burst(*clearObject, "Explosion", 36, {1, 0.9f, 0.5f, 1}, "star", 6);
    clear->_blastVfx = Burst(*clearObject, "Blast", 20, {1, 1, 1, 1}, "circle", 4);
    // Comes after the skeleton and both bursts are assigned, so that Init can rely on them.
    clear->Init();
    tray._clearAnimationView = clear;
}

void BuildTray(engine::GameObject& root, TileSortTrayView& tray) {
    engine::GameObject* body = root.CreateChild("Tray");
    tray._tray = &body->GetTransform();
    tray._trayBack = SpriteTemplates::Add(*body, "Back", "rounded_rect", {9.5f, 1.9f}, TrayWood);
    tray._trayBack->SetOrderInLayer(TrayOrder);
    // A faint overlay at 12% alpha. Despite its name it lies only one step above the back, so
    // tiles are drawn over it.
    tray._trayFront = SpriteTemplates::Add(*body, "Front", "panel", {9.5f, 1.9f}, {1, 1, 1, 0.12f});
    tray._trayFront->SetOrderInLayer(TrayOrder + 1);
    tray._cellsParent = &body->CreateChild("Cells")->GetTransform();
    BuildCelebrations(*body, tray);
    // These are the names Register uses, so the tray's cells and dividers come from BuildTrayCell
    // and BuildDivider.
    tray._cellPrefab = TileSortViewTemplates::TrayCell;
    tray._dividerPrefab = TileSortViewTemplates::Divider;
    tray._cellWidth = TrayCellWidth;
    // Half a cell, 0.65, puts the divider on the boundary between two slots when measured from a
    // cell's centre.
    tray._dividerOffset = {TrayCellWidth / 2, 0.1f};
    tray._cellOffsetOy = 0.05f;

    // A sibling of the tray body rather than its child, so scaling or moving the body does not
    // carry the hint along.
    engine::GameObject* hintObject = root.CreateChild("LastCellHint");
    auto* hint = hintObject->AddComponent<TrayLastCellHintView>();
    // Both glows and the banner start at zero alpha, so activating the hint object alone shows
    // nothing.
    hint->_glow = SpriteTemplates::Add(*hintObject, "Glow", "rounded_rect", {1.4f, 1.5f}, {1, 0.3f, 0.2f, 0});
    hint->_glow1 = SpriteTemplates::Add(*hintObject, "Glow1", "rounded_rect", {1.4f, 1.5f}, {1, 0.3f, 0.2f, 0});
    hint->_glow->SetOrderInLayer(TrayOrder + 4);
    hint->_glow1->SetOrderInLayer(TrayOrder + 4);
    // The warning: a red banner over the tray.
    engine::SpriteRenderer* banner = SpriteTemplates::Add(*hintObject, "Warning", "capsule", {3.2f, 0.55f}, {0.86f, 0.22f, 0.24f, 0}, {0, 1.35f, 0});
    banner->SetOrderInLayer(WarningOrder);
    hint->_text = banner;
    hint->_flyFromPoint = &hintObject->CreateChild("FlyFrom")->GetTransform();
    hint->_flyFromPoint->SetLocalPosition({0, 0.6f, 0});
    hint->_flyToPoint = &hintObject->CreateChild("FlyTo")->GetTransform();
    // Matches the height the banner is built at; the start point lies 0.75 below. Move the banner
    // and this point together.
    hint->_flyToPoint->SetLocalPosition({0, 1.35f, 0});
    tray._lastCellHintView = hint;
    hintObject->SetActive(false);
}

// Only the board and the elements go inside the container. The tray and the extra space hang from
// the root, so moving the container leaves them in place.
void BuildView(engine::GameObject& root) {
    auto* view = root.AddComponent<TileSortView>();
    engine::GameObject* container = root.CreateChild("Container");
    view->container = &container->GetTransform();
    view->boardView = container->CreateChild("Board")->AddComponent<TileSortBoardView>();
    auto* elements = container->CreateChild("Elements")->AddComponent<TileSortElementsView>();
    elements->cfg = TileSortConfig::Default();
    view->elementsView = elements;
    engine::GameObject* trayObject = root.CreateChild("TrayView");
    auto* tray = trayObject->AddComponent<TileSortTrayView>();
    // This only wires the tray's objects; its services and size come through SetServices and
    // Configure, which are not called here.
    BuildTray(*trayObject, *tray);
    view->trayView = tray;
    view->extraSpaceView = root.CreateChild("ExtraSpace")->AddComponent<TileSortExtraSpaceView>();
}

void BuildBackground(engine::GameObject& root) {
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("white");
    // A layer below the default, so the tray stays in front despite its negative orders.
    sprite->SetSortingLayer(-1);
}

void BuildAudio(engine::GameObject& root) { root.AddComponent<TileSortAudioView>()->UseDefaultClips(); }

}  // namespace

// Passes function pointers and builds nothing itself.
void TileSortViewTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(View, &BuildView);
    templates.Register(Tile, &BuildTile);
    templates.Register(TrayCell, &BuildTrayCell);
    templates.Register(Divider, &BuildDivider);
    templates.Register(Background, &BuildBackground);
    templates.Register(Audio, &BuildAudio);
}

}  // namespace parlor::tilesort
