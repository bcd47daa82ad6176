#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/Common/TrayLastCellHintView.h"
#include "Game/Minigames/TileSort/Tutorial/TileSortTutorialViewManager.h"
#include "Game/Core/Views/ParticlesView.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardView.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Minigames/TileSort/Views/TileSortView.h"
#include "Game/Minigames/TileSort/Views/TileSortViewTemplates.h"
#include "TileSortBoardFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace parlor::tilesort {
namespace {

using namespace boardfixture;

// The shipped view template with a board of the given tiles.
class TileSortViewsTest : public test::EngineTest {
protected:
    void SetUp() override {
        TileSortViewTemplates::Register(engine->Templates());
        engine::GameObject* object = engine->Templates().Instantiate(TileSortViewTemplates::View, nullptr);
        view = object->GetComponent<TileSortView>();
    }
    void Build(std::vector<TileData> tiles) {
        grid = std::make_unique<TileGrid>(Grid(std::move(tiles)));
        TileSortBoardView* board = view->BoardView();
        engine::Task<void> init =
            view->ElementsView()->Init(*grid, [board](Vector2Int cell) { return board->GetCellCenterWorldPosition(cell); });
        ASSERT_TRUE(TickUntil([&] { return init.IsCompleted(); }));
    }
    TileSortBoardItemView* ViewOf(int id) const { return view->ElementsView()->GetCellView(id); }

    TileSortView* view = nullptr;
    std::unique_ptr<TileGrid> grid;
};

TEST_F(TileSortViewsTest, TilesStandAtTheirFootprintsCentresLayeredAndPiledDown) {
    EXPECT_EQ(TileSortBoardView::CellCenterLocal({3, 2}, {1, 1}).x, 4);
    EXPECT_EQ(TileSortBoardView::CellCenterLocal({3, 2}, {1, 1}).y, -2);
    // A smaller cell keeps the unit grid's middle: (1 − s) × 7 and (1 − s) × 8 are added back.
    EXPECT_NEAR(TileSortBoardView::CellCenterLocal({0, 0}, {0.5f, 0.5f}).x, 0.25f + 3.5f + 0.25f, 1e-5);
    EXPECT_NEAR(TileSortBoardView::CellCenterLocal({0, 0}, {0.5f, 0.5f}).y, 0.25f - 4.0f - 0.25f, 1e-5);

    Build({Stone(1, 0, 0, 0), Stone(1, 0, 4, 4, true), Stone(1, 1, 4, 4, true), Stone(2, 2, 4, 4, true), Stone(2, 0, 8, 0),
           Stone(2, 0, 10, 0)});
    const engine::Vector3 flat = ViewOf(0)->GetTransform().Position();
    const engine::Vector3 cell = view->BoardView()->GetCellCenterWorldPosition({0, 0});
    EXPECT_NEAR(flat.x, cell.x, 1e-5);
    EXPECT_NEAR(flat.z, cell.z, 1e-5) << "layer 0, row 0";
    const Tile* top = grid->FindTile(ViewOf(5)->GetTile()->Id);
    ASSERT_NE(top, nullptr);
    // The pile: the top tile has two stacked tiles beneath it and sits 0.4 lower; z = −layer − 0.1 × row.
    TileSortBoardItemView* pileTop = nullptr;
    for (int id = 0; id < 6; ++id)
        if (ViewOf(id)->GetTile()->Layer == 2) pileTop = ViewOf(id);
    ASSERT_NE(pileTop, nullptr);
    const engine::Vector3 pileCell = view->BoardView()->GetCellCenterWorldPosition({4, 4});
    EXPECT_NEAR(pileTop->GetTransform().Position().y, pileCell.y - 0.4f, 1e-5);
    EXPECT_NEAR(pileTop->GetTransform().Position().z, pileCell.z - 2 - 0.4f, 1e-5);
}

TEST_F(TileSortViewsTest, TheRevealPopsTilesInStepsAndLandsExactlyOnTheirScale) {
    EXPECT_FLOAT_EQ(TileSortElementsView::RevealStep(100), 0.01f);
    EXPECT_FLOAT_EQ(TileSortElementsView::RevealStep(200), 0.007f);
    EXPECT_FLOAT_EQ(TileSortElementsView::RevealStep(10), 0.02f);
    EXPECT_EQ(TileSortElementsView::OutBack(0), 0);
    EXPECT_EQ(TileSortElementsView::OutBack(1), 1);
    EXPECT_GT(TileSortElementsView::OutBack(0.7f), 1) << "it overshoots before it lands";

    Build(Triples({1, 2}));
    for (int id = 0; id < 6; ++id) {
        EXPECT_EQ(ViewOf(id)->GetTransform().LocalScale().x, 1) << id;
        EXPECT_TRUE(ViewOf(id)->GetGameObject().ActiveSelf());
    }
    EXPECT_TRUE(view->ElementsView()->IsRevealed());
}

// A retry starts a new reveal while the old one waits, and taps are taken during a reveal: the
// old reveal spawns nothing of its board and a tile view gone mid-reveal is passed over.
TEST_F(TileSortViewsTest, ARevealStopsForANewBoardAndPassesOverATileGoneMidReveal) {
    TileSortElementsView& elements = *view->ElementsView();
    TileSortBoardView* board = view->BoardView();
    const auto cell = [board](Vector2Int c) { return board->GetCellCenterWorldPosition(c); };
    auto first = std::make_unique<TileGrid>(Grid(Triples({1, 2, 3})));
    engine::Task<void> old = elements.Init(*first, cell);
    elements.DeInit();
    grid = std::make_unique<TileGrid>(Grid(Triples({1})));
    engine::Task<void> init = elements.Init(*grid, cell);
    ASSERT_TRUE(TickUntil([&] { return ViewOf(0) != nullptr; }));
    // The second tile pops in after the first: its view goes while the reveal still runs.
    engine->DestroyImmediate(&ViewOf(1)->GetGameObject());
    elements.RemoveCellView(1);
    ASSERT_TRUE(TickUntil([&] { return init.IsCompleted() && old.IsCompleted(); }));
    EXPECT_FALSE(init.IsFaulted());
    EXPECT_EQ(elements.ViewCount(), 2u) << "no view of the first board";
    for (const int id : {0, 2}) {
        ASSERT_NE(ViewOf(id), nullptr) << id;
        EXPECT_EQ(ViewOf(id)->GetTile(), grid->FindTile(id)) << id;
        EXPECT_EQ(ViewOf(id)->GetTransform().LocalScale().x, 1) << id;
    }
    EXPECT_TRUE(elements.IsRevealed());
}

TEST_F(TileSortViewsTest, CoveredTilesTintAndTakeNoHoldWhileTappableOnesLiftAboveEveryLayer) {
    Build({Stone(1, 0, 0, 0), Stone(1, 1, 1, 0), Stone(1, 0, 6, 0), Stone(2, 0, 8, 0), Stone(2, 0, 10, 0), Stone(2, 0, 12, 0)});
    TileSortBoardItemView* covered = ViewOf(0);
    TileSortBoardItemView* upper = ViewOf(5);
    ASSERT_FALSE(covered->GetTile()->IsClickable());
    ASSERT_TRUE(upper->GetTile()->IsClickable());
    // The reveal has tinted it: the covered tint over 5/60 s.
    EXPECT_EQ(covered->CurrentTint(), TileSortConfig::Default()->inactiveTint);
    covered->MakeActive(true);
    Tick(3);
    EXPECT_NE(covered->CurrentTint(), engine::Color::White());
    Tick(2);
    EXPECT_EQ(covered->CurrentTint(), engine::Color::White());
    covered->MakeActive(false);
    Tick(5);

    engine::PointerEventData pointer;
    const int coveredOrder = covered->GetCurrentSortingLayer();
    covered->OnPointerDown(pointer);
    Tick(20);
    EXPECT_EQ(covered->GetCurrentSortingLayer(), coveredOrder) << "a long press on a covered tile does nothing";
    EXPECT_FALSE(covered->IsHoldingTile());
    covered->OnPointerExit(pointer);
    covered->OnPointerUp(pointer);

    const int upperOrder = upper->GetCurrentSortingLayer();
    upper->OnPointerDown(pointer);
    Tick(20);
    EXPECT_TRUE(upper->IsHoldingTile());
    EXPECT_EQ(upper->GetCurrentSortingLayer(), 1000 * 2 + 1000 + 1) << "above the top layer's band";
    upper->OnPointerExit(pointer);
    upper->OnPointerUp(pointer);
    Tick(11);
    EXPECT_GT(upper->GetCurrentSortingLayer(), upperOrder) << "still lifted just after the release";
    Tick(2);
    EXPECT_EQ(upper->GetCurrentSortingLayer(), upperOrder) << "back 0.2 s after the release";
}

TEST_F(TileSortViewsTest, AWrongTapShakesTowardsTheFreeSide) {
    Build(Triples({1, 2}));
    TileSortBoardItemView* tile = ViewOf(0);
    engine::Animator* animator = tile->Animator();
    ASSERT_NE(animator, nullptr);
    struct Case {
        bool left, right;
        const char* trigger;
    };
    for (const Case& c : {Case{true, false, "HintL"}, Case{false, true, "HintR"}, Case{true, true, "HintF"}, Case{false, false, "HintF"}}) {
        tile->WrongClick(c.left, c.right);
        EXPECT_TRUE(animator->IsTriggerSet(c.trigger)) << c.left << c.right;
        Tick(20);
    }
}

// A held tile sparkles until it is let go; setting off from a hold ramps the move layer in
// instead of snapping to it; a tile sent back to the board starts from a fresh animator.
TEST_F(TileSortViewsTest, AHeldTileSparklesAndEasesIntoItsMoveWhileAMoveBackStartsAfresh) {
    Build(Triples({1, 2}));
    TileSortBoardItemView* held = ViewOf(0);
    TileSortBoardItemView* tapped = ViewOf(1);
    ParticlesView* sparkles = held->pressAndHoldParticlesView.Get();
    ASSERT_NE(sparkles, nullptr);
    engine::ParticleEmitter* emitter = sparkles->ParticleSystems().front().Get();
    EXPECT_FALSE(emitter->GetGameObject().ActiveInHierarchy()) << "off until a hold";
    StoneSprites look;
    std::string key;
    ASSERT_TRUE(TileSortConfig::Default()->TryGetItemView(TileType::Stone, held->GetTile()->Shape, key, look));
    ASSERT_FALSE(look.particles.colors.empty());
    EXPECT_EQ(emitter->Config().startColor, look.particles.colors.front()) << "the tile's particle colour";

    engine::PointerEventData pointer;
    held->OnPointerDown(pointer);
    Tick(20);
    ASSERT_TRUE(held->IsHoldingTile());
    EXPECT_TRUE(emitter->GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(emitter->IsEmitting());
    EXPECT_GT(emitter->OrderInLayer(), held->stoneSprite.Get()->OrderInLayer()) << "over the lifted stone";

    // The tray starts the flight while the pointer still holds the tile.
    engine::Animator& animator = *held->Animator();
    held->ProceedInteraction(InteractionState::Start);
    Tick(1);
    EXPECT_TRUE(animator.IsInState(TileSortBoardItemView::MoveStartClip, TileSortBoardItemView::MoveLayer));
    EXPECT_TRUE(held->IsRampingMovingLayer());
    EXPECT_LT(animator.LayerWeight(TileSortBoardItemView::MoveLayer), 0.1f);
    Tick(9);
    const float halfway = animator.LayerWeight(TileSortBoardItemView::MoveLayer);
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    Tick(10);
    EXPECT_FLOAT_EQ(animator.LayerWeight(TileSortBoardItemView::MoveLayer), 1);
    held->OnPointerUp(pointer);
    EXPECT_FALSE(emitter->GetGameObject().ActiveInHierarchy()) << "let go, the sparkles stop";

    // A plain tap's flight plays the clip at full weight at once.
    tapped->ProceedInteraction(InteractionState::Start);
    Tick(1);
    EXPECT_FALSE(tapped->IsRampingMovingLayer());
    EXPECT_FLOAT_EQ(tapped->Animator()->LayerWeight(TileSortBoardItemView::MoveLayer), 1);
    EXPECT_TRUE(tapped->Animator()->IsInState(TileSortBoardItemView::MoveStartClip, TileSortBoardItemView::MoveLayer));

    // Back to the board (an undo): the ramp is dropped and the move ends on an active tile.
    held->ProceedInteraction(InteractionState::Start);
    animator.SetLayerWeight(TileSortBoardItemView::MoveLayer, 0.2f);
    engine::Tween back = held->PlayMoveToBoard(held->GetTransform().Position() + engine::Vector3{0, 1, 0});
    EXPECT_FLOAT_EQ(animator.LayerWeight(TileSortBoardItemView::MoveLayer), 1);
    EXPECT_FALSE(held->IsMovingToTray());
    Tick(20);
    EXPECT_FALSE(back.IsActive());
    EXPECT_TRUE(animator.GetBool(TileSortBoardItemView::Active));
    EXPECT_EQ(animator.GetInteger(TileSortBoardItemView::MoveState), 0) << "the animator was reset after the move";
}

// The tray on the engine's clock: the flights, shifts and merges of a row of tiles.
class TileSortTrayViewTest : public TileSortViewsTest {
protected:
    void SetUp() override {
        TileSortViewsTest::SetUp();
        tray = view->TrayView();
        tray->Configure(7, 0, 16, true, 100);
    }
    // Moves the board's tile into the tray as the game does: model first, then the view.
    engine::Task<void> Add(int id) {
        Tile* tile = grid->FindTile(id);
        bool matched = false;
        EXPECT_TRUE(grid->TryAddTileToTray(*tile, 3, matched));
        grid->RemoveTile(*tile);
        TileSortBoardItemView* tileView = ViewOf(id);
        view->ElementsView()->RemoveCellView(id);
        return tray->AddToTrayAsync(*tileView, matched, grid->AllTiles().empty());
    }
    std::vector<TileShape> Row() const {
        std::vector<TileShape> shapes;
        for (const auto& slot : tray->Slots().Slots()) shapes.push_back(slot.Item);
        return shapes;
    }
    float CellX(int position) const {
        return tray->Cell(tray->Slots().Slots()[static_cast<std::size_t>(position)].Id)->GetTransform().Position().x;
    }
    TileSortTrayView* tray = nullptr;
};

TEST_F(TileSortTrayViewTest, TilesFlyInNextToTheirShapeAndTheCellsToTheRightSlideAfterADelay) {
    // Tiles 0..8: icon 1 ×3, icon 2 ×3, icon 3 ×3; taps 0, 3, 4, 6, 7 then 1.
    Build(Triples({1, 2, 3}));
    engine::Task<void> first = Add(0);
    EXPECT_EQ(tray->Slots().Find(1)->Index, 0) << "the first tile goes to slot 0";
    ASSERT_TRUE(TickUntil([&] { return first.IsCompleted(); }));
    EXPECT_NEAR(ViewOf(0) ? 0 : CellX(0), tray->GetPosForIndex(0).x, 1e-5);
    for (int id : {3, 4, 6, 7}) {
        engine::Task<void> add = Add(id);
        ASSERT_TRUE(TickUntil([&] { return add.IsCompleted(); }));
    }
    EXPECT_EQ(Row(), (std::vector<TileShape>{Icon(1), Icon(2), Icon(2), Icon(3), Icon(3)}));
    // Icon 1 stands at slot 0: the next goes to 1, and the cells from 1 on slide one slot 0.15 s
    // after the tile has lifted off (4 frames), 0.1 s a slot.
    engine::Task<void> second = Add(1);
    EXPECT_EQ(tray->Slots().Find(tray->Slots().Slots()[1].Id)->Item, Icon(1));
    const float before = CellX(2);
    Tick(13);
    EXPECT_NEAR(CellX(2), before, 1e-5) << "nothing slides before 0.15 s";
    Tick(6);
    EXPECT_NEAR(CellX(2), tray->GetPosForIndex(2).x, 1e-4) << "one slot in 0.1 s";
    ASSERT_TRUE(TickUntil([&] { return second.IsCompleted(); }));
    for (int position = 0; position < 6; ++position) EXPECT_NEAR(CellX(position), tray->GetPosForIndex(position).x, 1e-4);
    for (const auto& slot : tray->Slots().Slots()) EXPECT_EQ(slot.State, TrayCellState::InTray);
}

TEST_F(TileSortTrayViewTest, AThreeMergesAwayTheRowClosesUpAndTheClearEffectPlaysOnceAtThreeShapes) {
    Build(Triples({1, 2, 3}));
    std::vector<engine::Task<void>> adds;
    // Three distinct shapes arm the clear effect; the three of icon 1 leaves only icon 2 and 3.
    std::vector<engine::Ref<engine::ParticleEmitter>> bursts;
    for (int id : {0, 1, 2}) bursts.emplace_back(ViewOf(id)->impactParticles.Get());
    for (int id : {3, 6, 0, 1}) adds.push_back(Add(id));
    EXPECT_TRUE(tray->IsClearEffectArmed());
    engine::Task<void> match = Add(2);
    EXPECT_EQ(tray->Slots().Find(5)->State, TrayCellState::ReadyToMerge);
    // Each of the three bursts where it lands in the merge.
    ASSERT_TRUE(TickUntil([&] {
        return std::ranges::all_of(bursts, [](const auto& burst) { return burst.Get() && burst->ParticleCount() > 0; });
    }, 200));
    ASSERT_TRUE(TickUntil([&] { return match.IsCompleted(); }, 200));
    EXPECT_EQ(Row(), (std::vector<TileShape>{Icon(2), Icon(3)}));
    EXPECT_EQ(tray->ClearEffectsPlayed(), 0) << "two tiles stay beside the three: no clear";
    for (int id : {4, 5, 7, 8}) {
        engine::Task<void> add = Add(id);
        ASSERT_TRUE(TickUntil([&] { return add.IsCompleted(); }, 200));
    }
    // The last three leave the row a quarter second after their impacts.
    EXPECT_TRUE(TickUntil([&] { return tray->Slots().Count() == 0; }, 30));
    EXPECT_EQ(tray->ClearEffectsPlayed(), 1) << "the last three of a rewarded level fades the tray once";
    for (const auto& renderer : tray->TrayRenderers()) {
        if (renderer.Get()) {
            EXPECT_EQ(renderer->GetColor().a, 0);
        }
    }
}

TEST_F(TileSortTrayViewTest, ANarrowScreenShrinksTheWholeTrayAndSixDividersStandBetweenTheSlots) {
    TileSortTrayView* plain = engine->Scenes().ActiveScene().CreateObject("Tray")->AddComponent<TileSortTrayView>();
    plain->_cellsParent = &plain->GetGameObject().CreateChild("Cells")->GetTransform();
    plain->_dividerPrefab = TileSortViewTemplates::Divider;
    plain->Configure(7, 0, 16, true, 100);
    EXPECT_EQ(plain->TrayScale(), 1);
    std::vector<float> xs;
    for (engine::GameObject* child : plain->_cellsParent->GetGameObject().Children()) xs.push_back(child->GetTransform().Position().x);
    std::sort(xs.begin(), xs.end());
    const std::vector<float> expected = {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f};
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-5);

    // 7 cells of 1 and margins of 0.2: 7.4 wide; 3.7 halves it, uniformly.
    tray->Configure(7, 0, 16, true, 3.7f);
    EXPECT_NEAR(tray->TrayScale(), 3.7f / (1.3f * 7 + 0.4f), 1e-5);
    EXPECT_NEAR(tray->GetTransform().LocalScale().y, tray->TrayScale(), 1e-6);
}

TEST_F(TileSortTrayViewTest, AnAlmostFullTrayPulsesAndWarnsUntilItIsNot) {
    tray->EnableLastCellHint(true);
    EXPECT_TRUE(tray->IsPulsing());
    Tick(8);
    EXPECT_NEAR(tray->_tray->LocalScale().x, 1.015f, 1e-5);
    tray->EnableLastCellHint(true);
    Tick(8);
    EXPECT_NEAR(tray->_tray->LocalScale().x, 1, 1e-5) << "showing it again restarts nothing";
    Tick(3);
    tray->EnableLastCellHint(false);
    EXPECT_FALSE(tray->IsPulsing());
    EXPECT_EQ(tray->_tray->LocalScale().x, 1);
    EXPECT_FALSE(tray->_lastCellHintView->GetGameObject().ActiveSelf());
}

// The level files give a hand's target the tile's layer as its third component; a tap names the
// tile's cell only, so the tutorial matches column and row, or a tile above layer 0 could never be
// tapped through its step.
TEST_F(TileSortViewsTest, TheTutorialLetsTheHandsTileThroughWhateverItsLayer) {
    auto* tutorial = engine->Scenes().ActiveScene().CreateObject("Tutorial")->AddComponent<TileSortTutorialViewManager>();
    EXPECT_TRUE(tutorial->CheckClickAllowed({7, 7, 0}, {7, 7, 1}));
    EXPECT_TRUE(tutorial->CheckClickAllowed({4, 6, 0}, {4, 6, 0}));
    EXPECT_FALSE(tutorial->CheckClickAllowed({7, 6, 0}, {7, 7, 1}));
    EXPECT_FALSE(tutorial->CheckClickAllowed({6, 7, 0}, {7, 7, 1}));
}

}  // namespace
}  // namespace parlor::tilesort
