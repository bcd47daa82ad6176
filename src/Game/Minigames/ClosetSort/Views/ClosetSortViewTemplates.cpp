/*
 * Assembles the closet's game objects in code and registers one builder per template key. The
 * templates nest by key: the view's board creates shelves, a shelf holds the key of its cells, and
 * the cell's configuration names the item and box templates. Builders only set up components,
 * children and the references between them; level content comes later, when the board is
 * initialised. Sizes are in units of one cell, and the view's Scale object shrinks the whole
 * board.
 */
#include "Game/Minigames/ClosetSort/Views/ClosetSortViewTemplates.h"

#include "Game/Core/Views/ParticlesView.h"
#include "Game/Core/Views/PlatformCoverView.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"
#include "Game/Minigames/ClosetSort/Views/BackgroundsView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortBoardView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortConfig.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortItemAnimation.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortView.h"
#include "Game/Minigames/ClosetSort/Views/GameItemView.h"
#include "Game/Minigames/ClosetSort/Views/HiddenGameItemView.h"
#include "Game/Minigames/ClosetSort/Views/ShelfCellView.h"
#include "Game/Minigames/ClosetSort/Views/ShelfView.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Core/Views/SpriteTemplates.h"
#include "Services/Automation/AutomatedInteractionId.h"  // PlatformView keeps its rods by reference
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::closetsort {

namespace {

// The board is drawn at this scale, so three stacks of three-cell shelves fit a phone's width.
constexpr float BoardScale = 0.8f;
const engine::Color Wood{0.55f, 0.37f, 0.24f, 1};
const engine::Color DarkWood{0.36f, 0.23f, 0.15f, 1};

// The sprite sits on a Visual child, apart from the root, and the view gets a reference to both
// its transform and its renderer.
void BuildItem(engine::GameObject& root) {
    auto* view = root.AddComponent<GameItemView>();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ClosetSortItemAnimation::ItemController());
    view->SetAnimator(animator);
    engine::GameObject* visual = root.CreateChild("Visual");
    view->visual = &visual->GetTransform();
    view->_spriteRenderer = SpriteTemplates::Add(*visual, "Sprite", "circle", {0.78f, 0.78f}, engine::Color::White());
    // Filled after the sprite is assigned, because the entry takes the renderer from that
    // reference. The 0 is the sprite's offset within the item's layer.
    view->LayersData() = {{view->_spriteRenderer.Get(), 0}};

    engine::GameObject* particlesObject = root.CreateChild("MatchParticles");
    auto* particles = particlesObject->AddComponent<ParticlesView>();
    engine::GameObject* sparkObject = particlesObject->CreateChild("Crumbs");
    auto* sparks = sparkObject->AddComponent<engine::ParticleEmitter>();
    auto& config = sparks->Config();
    // With no steady rate and no looping, the single burst of 16 is all that this emitter gives
    // out.
    config.rate = 0;
    config.looping = false;
    config.bursts = {{0, 16}};
    config.minLifetime = 0.35f;
    config.maxLifetime = 0.6f;
    config.minSpeed = 1.2f;
    config.maxSpeed = 2.6f;
    config.startSize = 0.18f;
    config.endSize = 0;
    config.sprite = "star";
    // Starts inactive, so the burst does not go off as soon as an item is created.
    sparkObject->SetActive(false);
    particles->ParticleSystems().push_back(sparks);
    particles->LayersData() = {{sparks, 0}};
    view->_particles = particles;
}

void BuildBox(engine::GameObject& root) {
    auto* view = root.AddComponent<HiddenGameItemView>();
    auto* animator = root.AddComponent<engine::Animator>();
    // The same controller as the items, so a box can use the Explode and Opened states while items
    // use the others.
    animator->SetController(ClosetSortItemAnimation::ItemController());
    view->SetAnimator(animator);
    view->_mainSprite = SpriteTemplates::Add(root, "Box", "piece_closet_box", {0.86f, 0.86f}, engine::Color::White());
    view->LayersData() = {{view->_mainSprite.Get(), 0}};
    // A separate child, so that what is spawned there has its own parent apart from the box
    // sprite.
    view->_spawnContainer = root.CreateChild("Spawn");
}

void BuildCell(engine::GameObject& root) {
    auto* cell = root.AddComponent<ShelfCellView>();
    // Shared by all cells, not copied: the pointer leads to the one const default.
    cell->_cfg = ClosetSortConfig::Default();
    auto* collider = root.AddComponent<engine::BoxCollider2D>();
    // The tap area is one unit wide, the same as the cell; its height comes from the cell's own
    // setting.
    collider->SetSize({1, cell->_cellSizeY});
    cell->_collider = collider;
    // Scripts and tests tap a cell as "ClosetSortCell" with the sub-id "shelf.cell".
    root.AddComponent<AutomatedInteractionId>(ShelfCellView::AutomationId);
}

// Builds a hidden cover as a child of the shelf; the caller chooses its name, sprite and colour.
PlatformCoverView* Cover(engine::GameObject& root, const char* name, const char* key, engine::Color color) {
    engine::GameObject* object = root.CreateChild(name);
    auto* cover = object->AddComponent<PlatformCoverView>();
    // One tile a cell, edge to edge, as wide as the platform.
    cover->itemWidth = 336;
    // 336 is also the platform's cell width and ppu, so one tile covers exactly one unit. Changing
    // one of these numbers alone would put the tiles out of step with the cells.
    cover->tiledWidth = 336;
    cover->offsetX = 0;
    cover->offsetForOverlap = 0;
    cover->spriteRenderer = SpriteTemplates::Add(*object, "Sprite", key, {3, 1.15f}, color, {0, 0.05f, 0});
    // Off by default, so a new shelf shows its cells until a cover is switched on.
    object->SetActive(false);
    return cover;
}

void BuildShelf(engine::GameObject& root) {
    auto* shelf = root.AddComponent<ShelfView>();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(ClosetSortItemAnimation::ShelfController());
    shelf->_animator = animator;
    shelf->_cellPrefab = {ClosetSortViewTemplates::Cell};

    engine::GameObject* platformObject = root.CreateChild("Platform");
    // The plank lies half a unit below the shelf's origin, and the rodOffset of 0.5 further down
    // cancels this, which brings the rods back to the origin's height.
    platformObject->GetTransform().SetLocalPosition({0, -0.5f, 0});
    auto* platform = platformObject->AddComponent<columnsort::PlatformView>();
    // Cells one unit wide with a narrow gap; the board steps shelves along the grid by the same
    // pitch, so the cells of shelves side by side line up as one row.
    platform->w = 336;
    platform->offsetX = 0;
    platform->ppu = 336;
    // In units this is 16 / 336, about 0.048, so cells repeat every 1.048. The board reads spacing
    // and ppu from the platform, so a change here also moves the shelves and the centring.
    platform->spacing = 16;
    platform->rodOffset = {0, 0.5f, 0};
    platform->spriteRenderer = SpriteTemplates::Add(*platformObject, "Plank", "rounded_rect", {3, 0.2f}, Wood);
    shelf->_platform = platform;

    shelf->_container = root.CreateChild("Cells");
    // The glass has an alpha of 0.55 and lets the items show through; the curtain is opaque and
    // hides them.
    shelf->_glass = Cover(root, "Glass", "panel", {0.75f, 0.9f, 1, 0.55f});
    shelf->_curtain = Cover(root, "Curtain", "panel", {0.55f, 0.15f, 0.2f, 1});
}

void BuildView(engine::GameObject& root) {
    auto* view = root.AddComponent<ClosetSortView>();
    engine::GameObject* scaled = root.CreateChild("Scale");
    // The scale sits on a parent of the board, so the centring offset that the board adds to its
    // local position shrinks with the shelves. A one-unit cell is drawn 0.8 wide.
    scaled->GetTransform().SetLocalScale({BoardScale, BoardScale, 1});
    engine::GameObject* boardObject = scaled->CreateChild("Board");
    auto* board = boardObject->AddComponent<ClosetSortBoardView>();
    board->_shelfPrefab = {ClosetSortViewTemplates::Shelf};
    // Shelves are created under this child; if it were not set, the board would use its own object
    // instead.
    board->_parent = boardObject->CreateChild("Shelves");
    view->_boardView = board;
}

void BuildBackgrounds(engine::GameObject& root) {
    auto* view = root.AddComponent<BackgroundsView>();
    // Pieces start as plain one-unit squares, since their real size depends on the camera.
    const auto piece = [&root](const char* name, engine::Color color, int order) {
        engine::SpriteRenderer* sprite = SpriteTemplates::Add(root, name, "white", {1, 1}, color);
        sprite->SetOrderInLayer(order);
        return sprite;
    };
    // Higher orders draw in front: Shadow at -100 lies at the back, the dark pieces at -90 come
    // next and the wood at -80 covers their edges. All are negative, which keeps them behind the
    // board's layers, whose orders start at 0.
    view->AboveTop = piece("AboveTop", DarkWood, -90);
    view->Top = piece("Top", Wood, -80);
    view->Bottom = piece("Bottom", Wood, -80);
    view->BelowBottom = piece("BelowBottom", DarkWood, -90);
    view->Left = piece("Left", Wood, -80);
    view->Right = piece("Right", Wood, -80);
    view->Shadow = piece("Shadow", {0.93f, 0.86f, 0.76f, 1}, -100);
}

void BuildAudio(engine::GameObject& root) { root.AddComponent<ClosetSortAudioView>()->UseDefaultClips(); }

}  // namespace

// Has to run before a closet view is instantiated, because the prefabs carry only keys and are
// looked up in the registry. A new template needs both its builder and a line here.
void ClosetSortViewTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(View, &BuildView);
    templates.Register(Shelf, &BuildShelf);
    templates.Register(Cell, &BuildCell);
    templates.Register(Item, &BuildItem);
    templates.Register(Box, &BuildBox);
    templates.Register(Backgrounds, &BuildBackgrounds);
    templates.Register(Audio, &BuildAudio);
}

}  // namespace parlor::closetsort
