/*
 * Builds the object trees of the table-sort level in code and registers each under a key. Every
 * builder gets an empty root, adds components and children, and wires the references the views use
 * later, so a view finds its parts in place when it is first used. The level's view names the tray
 * cell and match burst by key, and the tray instantiates them from the same registry while the
 * game runs. Sorting orders run from -100 for the background to 96 for the effects, and new
 * sprites have to fit in between.
 */
#include "Game/Minigames/TableSort/Views/TableSortViewTemplates.h"

#include "Game/Core/Views/ParticlesView.h"
#include "Game/Minigames/Common/TrayLastCellHintView.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioView.h"
#include "Game/Minigames/TableSort/Views/HiddenBoardItemView.h"
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"
#include "Game/Minigames/TableSort/Views/SpawnerItemView.h"
#include "Game/Minigames/TableSort/Views/TableSortBoardView.h"
#include "Game/Minigames/TableSort/Views/TableSortConfig.h"
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"
#include "Game/Minigames/TableSort/Views/TableSortPoolView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"
#include "Game/Minigames/TableSort/Views/TableSortView.h"
#include "Game/Core/Views/SpriteTemplates.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace parlor::tablesort {

namespace {

const engine::Color Wood{0.62f, 0.42f, 0.27f, 1};

// Two sprites make up the muffin. The cup covers y from -0.36 to 0.02 and the top from -0.23 to
// 0.39, so they overlap by 0.25 and the top's higher order hides the seam.
void BuildMuffin(engine::GameObject& root) {
    auto* view = root.AddComponent<MuffinItemView>();
    engine::GameObject* visual = root.CreateChild("Visual");
    view->_visual = &visual->GetTransform();
    view->_cup = SpriteTemplates::Add(*visual, "Cup", "rounded_rect", {0.62f, 0.38f}, engine::Color::White(), {0, -0.17f, 0});
    view->_top = SpriteTemplates::Add(*visual, "Top", "circle", {0.74f, 0.62f}, engine::Color::White(), {0, 0.08f, 0});
    // Each renderer is listed with its own order, which keeps the top above the cup.
    view->LayersData() = {{view->_cup.Get(), 0}, {view->_top.Get(), 1}};
    // Sized by the muffin itself, for its look with or without cream.
    view->_collider = root.AddComponent<engine::BoxCollider2D>();
    // Scripts and tests tap a muffin as "TableSortCell" x.y, or "TableSortPool" index.
    view->_automationId = root.AddComponent<AutomatedInteractionId>(MuffinItemView::CellAutomationId);
}

void BuildBox(engine::GameObject& root) {
    auto* view = root.AddComponent<HiddenBoardItemView>();
    // The same box the one-time explanation shows.
    view->_mainSprite = SpriteTemplates::Add(root, "Box", "piece_mystery_box", {0.9f, 0.9f}, engine::Color::White());
    view->LayersData() = {{view->_mainSprite.Get(), 5}};
    // An empty child, kept apart from the box sprite.
    view->_spawnContainer = root.CreateChild("Spawn");
}

void BuildDispenser(engine::GameObject& root) {
    auto* view = root.AddComponent<SpawnerItemView>();
    // The same machine the one-time explanation shows, its spout drawn in; its window holds the
    // next muffin's light.
    view->_body = SpriteTemplates::Add(root, "Body", "piece_dispenser", {0.92f, 0.92f}, engine::Color::White());
    // Drawn at order 2, over the body and under the counter at 3.
    view->_light = SpriteTemplates::Add(root, "Light", "circle", {0.22f, 0.22f}, engine::Color::White(), {0, 0.02f, 0}, 2);
    view->_spawnContainer = root.CreateChild("Spawn");
    // The muffins still to come, on the dispenser's front.
    engine::GameObject* counter = root.CreateChild("Counter");
    counter->GetTransform().SetLocalPosition({0, -0.22f, 0});
    auto* text = counter->AddComponent<engine::WorldText>();
    text->SetSize({0.8f, 0.4f});
    text->SetFontSize(0.3f);
    text->SetBold(true);
    text->SetColor({1, 0.97f, 0.9f, 1});
    text->SetOrderInLayer(3);
    view->_counter = text;
    // The same orders as set on the light and the counter above; change both places together.
    view->LayersData() = {{view->_body.Get(), 0}, {view->_light.Get(), 2}, {view->_counter.Get(), 3}};
}

void BuildTrayCell(engine::GameObject& root) {
    auto* cell = root.AddComponent<TableSortTrayCellView>();
    // Starts with zero alpha; SetCurrent tints it and FadeInGlow brings it up.
    cell->_glow = SpriteTemplates::Add(root, "Glow", "circle", {0.95f, 0.95f}, {1, 1, 1, 0}, {}, 90);
    // Inactive until a match needs it: FadeInGlow switches the object on.
    cell->_glow.Get()->GetGameObject().SetActive(false);
}

// Lays out the whole level: panel and board under the root, elements under the board, and hint,
// clear effect and pool under the tray, so that moving the tray moves them all. References are set
// as each part is made, so a child has to exist before the line that hands it over.
void BuildView(engine::GameObject& root) {
    auto* view = root.AddComponent<TableSortView>();

    engine::GameObject* panel = root.CreateChild("Panel");
    view->_panel = panel;
    engine::GameObject* board = root.CreateChild("Board");
    view->_board = board;
    auto* boardView = board->AddComponent<TableSortBoardView>();
    boardView->_tilemap = board->CreateChild("Tiles");
    // Every shipped level names frame 0: a frame around its own board.
    boardView->_frames = {LevelFrameScriptable::Generated()};
    view->_boardView = boardView;
    // A child of the board, so the elements keep their place on it when the layout moves the
    // board.
    engine::GameObject* elements = board->CreateChild("Elements");
    auto* elementsView = elements->AddComponent<TableSortElementsView>();
    elementsView->_cfg = TableSortConfig::Default();
    view->_elementsView = elementsView;

    engine::GameObject* tray = root.CreateChild("Tray");
    view->_tray = tray;
    auto* trayView = tray->AddComponent<TableSortTrayView>();
    // The width of 7.4 suits seven cells, and Configure sets it again for the real panel size. The
    // y of 0.18 equals the tray's default cell offset, so the cells sit on the panel's middle
    // line. Order -10 leaves -9 for the dividers.
    trayView->_tray = SpriteTemplates::Add(*tray, "Panel", "rounded_rect", {7.4f, 1.15f}, Wood, {0, 0.18f, 0}, -10);
    trayView->_cellsParent = tray->CreateChild("Cells");
    // The key under which Register puts BuildTrayCell; the tray makes one such cell for each
    // muffin it takes in.
    trayView->_cellPrefab = {TableSortViewTemplates::TrayCell};
    trayView->_particlesPrefab = TableSortViewTemplates::MatchParticles;
    engine::GameObject* hintObject = tray->CreateChild("LastCellHint");
    auto* hint = hintObject->AddComponent<TrayLastCellHintView>();
    // Takes the margin from the tray, which also moves the hint's point left by it in Configure,
    // so the two share one value.
    hint->_offsetOx = trayView->_trayMarginOx;
    // Ring and arrow both start with zero alpha.
    hint->_glow = SpriteTemplates::Add(*hintObject, "Glow", "ring", {1.0f, 1.0f}, {1, 0.35f, 0.3f, 0}, {}, 95);
    hint->_text = SpriteTemplates::Add(*hintObject, "Warning", "arrow", {0.5f, 0.5f}, {1, 0.35f, 0.3f, 0}, {3.1f, 1.0f, 0}, 95);
    // The two fly points share the arrow's x of 3.1; the flight goes up by 0.4, from y = 0.6 to
    // the arrow's own 1.0.
    engine::GameObject* from = hintObject->CreateChild("FlyFrom");
    from->GetTransform().SetLocalPosition({3.1f, 0.6f, 0});
    engine::GameObject* to = hintObject->CreateChild("FlyTo");
    to->GetTransform().SetLocalPosition({3.1f, 1.0f, 0});
    hint->_flyFromPoint = &from->GetTransform();
    hint->_flyToPoint = &to->GetTransform();
    trayView->_lastCellHintView = hint;
    engine::GameObject* clear = tray->CreateChild("ClearEffect");
    SpriteTemplates::Add(*clear, "Stars", "star", {1.2f, 1.2f}, {1, 0.9f, 0.4f, 1}, {0, 0.9f, 0}, 96);
    // Active as built; Configure switches it off, and it comes on when the tray is cleared.
    trayView->clearTrayEffect = clear;
    view->_panelView = trayView;

    engine::GameObject* poolRow = tray->CreateChild("Pool");
    // The pool's row sits 1.3 above the tray's origin, clear of the panel, whose top edge is at
    // 0.18 + 0.575 = 0.755.
    poolRow->GetTransform().SetLocalPosition({0, 1.3f, 0});
    auto* pool = poolRow->AddComponent<TableSortPoolView>();
    pool->container = poolRow->CreateChild("Items");
    engine::GameObject* effect = poolRow->CreateChild("ExtraSpaceEffect");
    SpriteTemplates::Add(*effect, "Sparkle", "star", {0.8f, 0.8f}, {0.6f, 0.9f, 1, 1}, {}, 96);
    pool->extraSpaceEffect = effect;
    view->_poolView = pool;
}

// A burst of crumbs in the matched muffins' colours; gone once the last crumb has fallen.
void BuildMatchParticles(engine::GameObject& root) {
    auto* particles = root.AddComponent<ParticlesView>();
    engine::GameObject* crumbsObject = root.CreateChild("Crumbs");
    auto* crumbs = crumbsObject->AddComponent<engine::ParticleEmitter>();
    auto& config = crumbs->Config();
    // With no steady rate and no looping, the crumbs come from the single burst entry below.
    config.rate = 0;
    config.looping = false;
    config.duration = 0.1f;
    config.bursts = {{0, 18}};
    config.minLifetime = 0.35f;
    // The longest crumb lives 0.7 s, inside the 1 s after which the tray destroys the burst. A
    // longer lifetime needs a longer MatchBurstSeconds, or the crumbs are cut off.
    config.maxLifetime = 0.7f;
    config.minSpeed = 1.5f;
    config.maxSpeed = 3.2f;
    config.gravity = {0, -4};
    config.startSize = 0.2f;
    // Shrinking to nothing lets a crumb end its life without a visible jump.
    config.endSize = 0;
    config.sprite = "star";
    // Stopped and inactive in the template; the tray starts the burst through ParticlesView once
    // it has set the colours, the position and the order.
    crumbs->Stop(true);
    crumbsObject->SetActive(false);
    particles->ParticleSystems().push_back(crumbs);
    particles->LayersData() = {{crumbs, 0}};
}

void BuildBackground(engine::GameObject& root) {
    // A plain portrait sheet in the 9:16 ratio, at order -100 so that it lies behind everything
    // else built here.
    SpriteTemplates::Add(root, "Sprite", "white", {10.8f, 19.2f}, {0.98f, 0.9f, 0.8f, 1}, {}, -100);
}

void BuildAudio(engine::GameObject& root) { root.AddComponent<TableSortAudioView>()->UseDefaultClips(); }

}  // namespace

// Stores only the builder functions. The level's tray asks for TrayCell and MatchParticles by key
// during play, so all of these have to be registered before a level runs.
void TableSortViewTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(View, &BuildView);
    templates.Register(Muffin, &BuildMuffin);
    templates.Register(Box, &BuildBox);
    templates.Register(Dispenser, &BuildDispenser);
    templates.Register(TrayCell, &BuildTrayCell);
    templates.Register(Background, &BuildBackground);
    templates.Register(Audio, &BuildAudio);
    templates.Register(MatchParticles, &BuildMatchParticles);
}

}  // namespace parlor::tablesort
