/*
 * Checks block widgets in a booted game against the block models they draw. A test opens a drawn
 * level with its own blocks, reaches a widget by block id, then changes the model or injects
 * fingers and compares what the widget shows, signals or leaves behind. A model changed directly
 * is followed by a call on the widget, while injected presses and destroyed objects are checked
 * after a Tick. In the drawings the last string is row y = 0, and y grows upwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CaptureCatBootFixture.h"
#include "CtcDragFixture.h"
#include "CtcFixtureBoard.h"
#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragLayout.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "support/BootSceneFixture.h"
#include "support/TestPaths.h"

namespace parlor::capturecat {
namespace {

using engine::Vector2;
using test::Block;
using test::DrawLevel;
using test::R;
using test::B;

// Replaces the block list whole instead of adding to it, and works on its own copy of the level. A
// block's place in the list is the id the tests use, so the first one is Widget(0).
CaptureCatLevelData With(CaptureCatLevelData level, std::vector<CtcBlock> blocks) {
    level.Blocks = std::move(blocks);
    return level;
}

// The booted game with its board on the fixture board.
class CtcBlockWidgetTest : public test::CtcFixtureBoardTest {};

TEST_F(CtcBlockWidgetTest, ThePictureIsShapedFromTheCellsAndTheBadgeCountsDown) {
    Open(With(DrawLevel({"......", "......", "......", "......"}),
              {Block({{0, 1}, {1, 1}, {2, 1}, {1, 0}}, R, 3), test::Locked(Block({{4, 0}, {5, 0}, {4, 1}, {5, 1}}, B), CtcOrientation::Horizontal),
               test::Locked(Block({{0, 3}, {0, 2}, {1, 2}}, test::G), CtcOrientation::Vertical)}));
    CtcBlockWidget& t = Widget(0);
    EXPECT_EQ(t.GetGameObject().GetComponent<AutomatedInteractionId>()->Id().Id, CtcBlockWidget::AutomationId);
    EXPECT_EQ(Widget(2).GetGameObject().GetComponent<AutomatedInteractionId>()->RuntimeSubId(), "2");
    EXPECT_EQ(t.SortingOrder(), 10);
    EXPECT_FALSE(t.IsOutlineVisible());
    // The T: its lowest row is the one cell (1, 0); the centre is (1.5, 1).
    EXPECT_NEAR(t.BadgePosition().x, 2 - 1.5f - 0.25f, 1e-5f);
    // Badge positions are offsets from the block's centre. The right edge of cell (1, 0) is x = 2,
    // so x is 2 - 1.5 - 0.25 = 0.25; its bottom edge is y = 0, so y is 0 - 1 + 0.25 = -0.75.
    EXPECT_NEAR(t.BadgePosition().y, 0 - 1 + 0.25f, 1e-5f);
    EXPECT_FALSE(t.IsArrowShown()) << "no axis lock";
    EXPECT_EQ(t.ColliderPath(), CtcBlockShape::GenerateColliderPath(t.Cells()));
    EXPECT_EQ(t.BadgeText(), "3");
    EXPECT_EQ(t.BodyRenderers().size(), 4u) << "a shape without its own picture is drawn cell by cell";
    for (const auto& renderer : t.BodyRenderers())
        EXPECT_EQ(renderer->PropertyBlock().GetTexture(CtcBlockWidget::GradientTexProperty()), "ctc_gradient_red");

    EXPECT_TRUE(Widget(1).IsArrowShown());
    EXPECT_NEAR(Widget(1).ArrowPosition().x, 0, 1e-5f) << "a 2 x 2 shows it at its centre";
    EXPECT_NEAR(Widget(1).ArrowPosition().y, 0, 1e-5f);
    EXPECT_EQ(Widget(1).ArrowRotation(), 0);
    // The L's longest vertical line is x = 0, y 2..3: its middle is (0.5, 3) against the centre (1, 3).
    EXPECT_NEAR(Widget(2).ArrowPosition().x, -0.5f, 1e-5f);
    // The arrow position is an offset from the centre as well, and both points lie at y = 3, which
    // leaves 0. A vertical lock turns the arrow by 90 degrees, a horizontal one by 0.
    EXPECT_NEAR(Widget(2).ArrowPosition().y, 0, 1e-5f);
    EXPECT_EQ(Widget(2).ArrowRotation(), 90);

    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (int m = 0; m < 2; ++m) {
            EXPECT_TRUE(Widget(i).Mask(m)->IsCustomRange());
            // A block has ten sorting orders of its own, starting at 200 + 10 * id. The masks of
            // block 1 cover 210 to 219 and its captured cats sit at 211, inside that range and
            // outside block 0's 200 to 209, so the ranges of two blocks do not overlap.
            EXPECT_EQ(Widget(i).Mask(m)->BackSortingOrder(), 200 + 10 * i);
            EXPECT_EQ(Widget(i).Mask(m)->FrontSortingOrder(), 209 + 10 * i);
        }
        EXPECT_EQ(Widget(i).CapturedCatSortOrder(), 201 + 10 * i);
        EXPECT_EQ(Widget(i).CapturedCatsContainer(), Widget(i).Mask(1)->GetGameObject().Parent());
    }

    std::vector<bool> depleted;
    engine::Connection c = t.OnCapacityDepleted().Connect([&](std::shared_ptr<CtcBlockModel>, bool last) { depleted.push_back(last); });
    auto model = t.Model();
    // The capacity goes from 3 to 2 to 1 here. The second round already passes true, which shows
    // that the flag alone does not raise the signal: the count has to reach 0.
    for (bool last : {false, true}) {
        model->DecrementCapacity(1);
        t.UpdateCapacityFromModel(last);
    }
    EXPECT_EQ(t.BadgeText(), "1");
    EXPECT_TRUE(depleted.empty());
    model->DecrementCapacity(1);
    t.UpdateCapacityFromModel(true);
    EXPECT_EQ(t.BadgeText(), "0");
    EXPECT_EQ(depleted, std::vector<bool>{true}) << "fires at 0 with the caller's flag";
}

TEST_F(CtcBlockWidgetTest, ADestroyedBlockLeavesTheBoardEvenWhenItsDestroyCommandIsRefused) {
    Open(With(DrawLevel({"...."}), {Block({{0, 0}}, R), Block({{2, 0}}, B), Block({{3, 0}}, B)}));
    std::vector<std::int32_t> destroyed;
    std::vector<engine::Connection> connections;
    for (std::int32_t id : {0, 1, 2})
        connections.push_back(Widget(id).OnBlockDestroyed().Connect([&](std::shared_ptr<CtcBlockModel> m) { destroyed.push_back(m->Id); }));
    // These references turn false once their widget is gone, so they can still be tested after the
    // Tick, when a plain pointer would dangle.
    engine::Ref<CtcBlockWidget> byCommand = &Widget(0), byBooster = &Widget(1), live = &Widget(2);

    ASSERT_TRUE(Container()->Board->GetBlockById(0)->DecrementCapacity(1)) << "its last cat: BeingDestroyed";
    byCommand->DestroyBlock();
    // A booster finished the block first: the command refuses as it is already Destroyed.
    Container()->Board->GetBlockById(1)->MarkAsDestroyed();
    byBooster->DestroyBlock();
    // This block still has capacity and was not marked as destroyed, so its command is refused
    // too. Unlike block 1 it must stay, raise no signal and keep its state.
    live->DestroyBlock();
    Tick();
    EXPECT_EQ(destroyed, (std::vector<std::int32_t>{0, 1}));
    EXPECT_FALSE(byCommand) << "left the board";
    EXPECT_FALSE(byBooster) << "left the board although its command was refused";
    ASSERT_TRUE(live) << "a refused command on a live block leaves it";
    EXPECT_EQ(Container()->Board->GetBlockById(2)->State(), CtcBlockState::Unselected);
}

// Pointers injected through the event system onto the blocks' colliders through the scene camera.
TEST_F(CtcBlockWidgetTest, InjectedFingersGrabDragReleaseAndCapture) {
    // The cat stands at (3, 0), in the red block's row, and the blue block lies in the top row
    // with the wall above it. A capacity of 2 leaves the red block alive after one capture, so its
    // release can still be checked.
    Open(With(DrawLevel({"......", "...r.."}), {Block({{0, 0}}, R, 2), Block({{0, 1}}, B)}));
    CtcBlockWidget& red = Widget(0);
    std::vector<int> captured;
    engine::Connection c = red.OnCatsCaptured().Connect(
        [&](std::shared_ptr<CtcBlockModel>, const std::vector<CatCaptureData>& captures) { captured.push_back(static_cast<int>(captures.size())); });
    const engine::RaycastResult hit = engine::EventSystem::Current()->Raycast(Screen(0, {}));
    // Something drawn over the block would swallow the presses below and make them fail for an
    // unclear reason. On a miss the message walks up the parents of the object that was hit and
    // names them.
    ASSERT_EQ(hit.gameObject.Get(), &red.GetGameObject()) << "covered by " << [&] { std::string n; for (auto* o = hit.gameObject.Get(); o; o = o->Parent()) n += o->Name() + "<"; return n; }() << (hit.isUi ? " (UI)" : "");

    // A tap selects and deselects and moves nothing.
    Pointers().InjectPointerDown(0, Screen(0, {}));
    // An injected press takes effect when a frame runs, so the state is read after the Tick. The
    // held block rises from order 10 to 15, above the blocks at rest.
    Tick();
    EXPECT_EQ(red.Model()->State(), CtcBlockState::Selected);
    EXPECT_EQ(red.SortingOrder(), 15);
    EXPECT_TRUE(red.IsOutlineVisible());
    Pointers().InjectPointerUp(0, Screen(0, {}));
    Tick();
    EXPECT_EQ(red.Model()->State(), CtcBlockState::Unselected);
    EXPECT_EQ(red.SortingOrder(), 10);
    EXPECT_EQ(Corner(0), (Vector2Int{0, 0}));

    // A press on the blue block while it is free, dragged up into the wall: it stays.
    const Vector2 blueAt = Screen(1, {});
    Pointers().InjectPointerDown(0, blueAt);
    Tick();
    DragFinger(blueAt, Screen(1, {0, 2}));
    Pointers().InjectPointerUp(0, Screen(1, {0, 2}));
    Tick();
    EXPECT_EQ(Corner(1), (Vector2Int{0, 1}));

    // Grab, drag four cells right over the cat (finger travel / sensitivity), release.
    const Vector2 from = Screen(0, {});
    // The block moves by the finger's travel times the sensitivity, so the travel is divided by
    // it. With a sensitivity of 2, for example, the finger would go two cells to move the block
    // four.
    const Vector2 to = Screen(0, {4.0f / red.InputHandler()->Tuning().DragSensitivity, 0});
    Pointers().InjectPointerDown(0, from);
    Tick();
    DragFinger(from, to, 24);
    // The list holds the size of each capture signal, so {1} means one signal with one cat, not a
    // running total.
    EXPECT_EQ(captured, std::vector<int>{1}) << "the cat it passed";
    EXPECT_EQ(red.BadgeText(), "1");
    Pointers().InjectPointerUp(0, to);
    Tick();
    EXPECT_EQ(Corner(0), (Vector2Int{4, 0}));
    EXPECT_EQ(red.Model()->State(), CtcBlockState::Unselected);
    // The release has to give the lock back, as a lock that stays held would keep the other blocks
    // from being dragged.
    EXPECT_EQ(_board->LockOwner, nullptr);
    const Vector2 cell = _board->CellToWorld(Corner(0));
    // A one-cell block has its centre on its corner cell, so the two positions can be compared
    // directly; a larger shape would be offset from that cell.
    EXPECT_NEAR(red.GetTransform().Position().x, cell.x, 1e-4f) << "snapped to its cell";
    EXPECT_NEAR(red.GetTransform().Position().y, cell.y, 1e-4f);

    SaveShot("ctc_block_drag");
}

}  // namespace
}  // namespace parlor::capturecat
