/*
 * Starts the minigame from its card in a booted game and checks the board layout and camera
 * widgets the scene itself built. Open comes first, as it waits until the started level has its
 * block widgets. Draw then swaps in another level: it replaces the model container through the
 * setup command and hands the same level data to the layout and the camera. From there the tests
 * look at what was drawn and framed, what is logged when data is missing, who holds the drag lock,
 * and how the shake ends.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CaptureCatBootFixture.h"
#include "CtcBoardShot.h"
#include "CtcLevelFixture.h"
#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBoardBoundsCalculator.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxSpawnController.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainsController.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/Tilemap.h"

namespace parlor::capturecat::test {

namespace {

// A board with a hole in its floor, a box on the left opening right, a chained pair of 1 × 2
// blocks, a 1 × 3 vertical block and cats of both colours.
CaptureCatLevelData LayoutHoleBoxChainLevel() {
    CaptureCatLevelData level = DrawLevel({
        " .....",
        " .r.b.",
        "R. ...",
        " ..b..",
        " .....",
    });
    // The drawing places the box at (0, 2), and its queue is filled here. Red comes first, so the
    // box's next cat matches the red block that the drag lock test holds.
    level.CatBoxes[0].Cats = {{{0, 2}, CtcColor::Red, CtcCatState::Idle}, {{0, 2}, CtcColor::Blue, CtcCatState::Idle}};
    // The third argument is the capacity and the fourth the chain group. Blocks 0 and 1 share
    // group 1 and touch along two cell edges, while block 2 names no group and stays free.
    level.Blocks = {Block({{1, 0}, {1, 1}}, R, 2, 1), Block({{2, 0}, {2, 1}}, B, 2, 1), Block({{5, 1}, {5, 2}, {5, 3}}, B, 1)};
    return level;
}

}  // namespace

// The booted game in its capture-cat scene: the level the card started, then any drawn level put
// in its place and drawn by the scene's own board layout and camera.
class CtcBoardLayoutBootTest : public CaptureCatBootTest {
protected:
    // Waits until there are as many block widgets as blocks in the model. The layout is tested
    // first because it is null until the scene has built its views, and the rest of the condition
    // would then dereference it.
    void Open() {
        Boot();
        StartFromCard([this] { return Layout() && Layout()->GetActiveBlockWidgets().size() == Level()->Board->Blocks().size(); });
    }
    // Puts another level in place of the running one. The old container goes first, so that the
    // command sets up a fresh one, and the two views are set up after it because they read the
    // level from the new container.
    void Draw(CaptureCatLevelData level) {
        Find<IModelContainerService>().DestroyContainer<CaptureCatModelContainer>();
        SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(Find<CommandService>(),
                                                                                   std::make_shared<CaptureCatLevelData>(std::move(level)));
        // The lines below dereference the container, so they must not run when the command has set
        // up none.
        ASSERT_NE(Level(), nullptr);
        Layout()->Setup(Level()->LevelData);
        // 132 and 218 are the heights the HUD takes at the top and at the bottom, in canvas units.
        Camera()->Setup(Level()->LevelData, 132, 218);
        Tick();
    }
    // Searches the installer's view parent anew on each call, so no pointer is kept across scene
    // changes. Returns null while the installer or its view parent is missing, or when no such
    // component is found, and the first match otherwise.
    template <class T>
    T* InView() {
        engine::GameObject* views = Installer() ? Installer()->_viewParent.Get() : nullptr;
        if (!views) return nullptr;
        auto found = views->GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }
    CtcBoardLayoutWidget* Layout() { return InView<CtcBoardLayoutWidget>(); }
    CtcBoardCameraWidget* Camera() { return InView<CtcBoardCameraWidget>(); }
    // Dereferences without a check, so the id must belong to a block that has a widget at the
    // moment.
    CtcBlockWidget& BlockWidget(std::int32_t id) { return *Layout()->TryGetBlockWidgetById(id); }
    const CtcDragCore& Core(std::int32_t id) { return BlockWidget(id).InputHandler()->Core(); }

    void SaveShot(const std::string& name, int width, int height) { SaveCtcBoardShot(*engine, name, width, height); }
};

TEST_F(CtcBoardLayoutBootTest, TheStartedLevelIsDrawnWithWallsBlocksCatsBoxesAndChainsAndFramedUnderTheHud) {
    Open();
    // The level the card started is drawn and framed as soon as it shows.
    const auto& started = *Level()->LevelData;
    EXPECT_EQ(Layout()->GetActiveCatWidgets().size(), Level()->Board->Cats().size());
    // Floors and walls share one tilemap and lie on different cells, so their counts simply add
    // up.
    EXPECT_EQ(Layout()->Tilemap()->TileCount(), static_cast<int>(started.Floors.size() + Layout()->GetWallPositions().size()));

    Draw(LayoutHoleBoxChainLevel());
    CtcBoardLayoutWidget& layout = *Layout();
    const auto& level = *Level()->LevelData;
    EXPECT_EQ(layout.GetInnerSpacePositions(), (CtcBoardLayoutWidget::Cells{{2, 2}})) << "the hole, not the open column left of the floor";
    EXPECT_EQ(layout.WallTiles().at({2, 2}), "Inner");
    // The floor rows are y 0 to 4, which makes (3, 5) the wall cell right above the top row.
    EXPECT_EQ(layout.WallTiles().at({3, 5}), "Top");
    EXPECT_EQ(layout.Tilemap()->TileCount(), static_cast<int>(level.Floors.size() + layout.GetWallPositions().size()));
    EXPECT_EQ(layout.InnerTilePalette(), layout.TilePalette() != nullptr && layout.InnerTilePalette() ? layout.InnerTilePalette() : nullptr);

    ASSERT_EQ(layout.GetActiveBlockWidgets().size(), 3u);
    // Compares the pointers, so a widget holding a copy of the model would fail: later changes to
    // the board's model must be the ones the widget sees.
    for (std::int32_t id = 0; id < 3; ++id) EXPECT_EQ(BlockWidget(id).Model(), Level()->Board->GetBlockById(id)) << "block " << id << " draws the command's model";
    const engine::Vector3 column = BlockWidget(2).GetTransform().Position();
    const engine::Vector3 base = layout.GetWorldPosition({5, 1});
    EXPECT_FLOAT_EQ(column.x, base.x);
    // The block covers y 1 to 3, so its centre is the centre of cell (5, 2), one cell size above
    // (5, 1).
    EXPECT_FLOAT_EQ(column.y, base.y + layout.GetCellSize()) << "a 1 x 3 block centres one cell above its lowest cell";
    EXPECT_EQ(layout.GetActiveCatWidgets().size(), 3u);
    ASSERT_EQ(layout.GetActiveCatBoxesWidgets().size(), 1u);
    EXPECT_NE(layout.GetSpawnController(Level()->Board->CatBoxes()[0].get()), nullptr);

    // The chain template the config names: two links per cell edge and the bridge between.
    ASSERT_NE(layout.ChainsController(), nullptr);
    const auto links = layout.ChainsController()->GetChainsForGroup(1);
    // The two blocks touch along two cell edges: two links on each edge and one bridge between
    // them make 2 * 2 + 1 = 5.
    EXPECT_EQ(links.size(), 5u);
    for (CtcCombinedChainWidget* link : links)
        EXPECT_EQ(link->GetGameObject().Parent(), &BlockWidget(0).GetGameObject()) << "links hang on the member with the smaller id";

    // The camera frames the board between the HUD's margins.
    auto* context = Installer()->GetGameObject().GetComponent<ContextBase>();
    ASSERT_NE(context, nullptr);
    CameraManager& cameras = context->GetService<CameraManager>();
    const CtcCameraFrameResult& frame = Camera()->LastFrame();
    EXPECT_FLOAT_EQ(cameras.Camera()->OrthographicSize(), frame.OrthographicSize);
    // The stored size is already rounded to three decimals, so rounding it again changes nothing.
    EXPECT_FLOAT_EQ(CtcBoardCameraWidget::RoundSize(frame.OrthographicSize), frame.OrthographicSize);
    const CtcBoardBounds bounds = CtcBoardBoundsCalculator::CalculateBounds(level, Camera()->_catBoxSizeMultiplier);
    const float top = cameras.Camera()->GetTransform().Position().y + frame.OrthographicSize;
    const float bottom = cameras.Camera()->GetTransform().Position().y - frame.OrthographicSize;
    // The orthographic size is half the visible height, so twice the size spread over the canvas
    // height gives the world units per canvas unit. With a size of 7 on a canvas 1920 high that is
    // 14 / 1920, about 0.0073, and a header of 132 covers about 0.96 units.
    const float unitsPerCanvas = 2 * frame.OrthographicSize / Find<IUiManagerService>().ScreenSize().y;
    // The tolerance leaves room for the rounded size, which may be up to half a thousandth too
    // small.
    EXPECT_LE(bounds.Max().y, top - 132 * unitsPerCanvas + 1e-3f) << "the board stays under the header";
    EXPECT_GE(bounds.Min().y, bottom + 218 * unitsPerCanvas - 1e-3f) << "and over the footer";
    EXPECT_NEAR(cameras.CameraSize(), frame.OrthographicSize, 1e-6f) << "the camera manager read the new size";

    SaveShot("capture_cat_board_540x960", 540, 960);

    // A wide screen: the same board framed again, the height now deciding.
    const float narrowSize = frame.OrthographicSize;
    // The new screen size has to reach the cameras before Setup, as the framing depends on their
    // aspect. It grows from 540 / 960 = 0.5625 to 768 / 1024 = 0.75, so the board's width needs a
    // smaller size.
    for (auto* each : {Installer()->_cameraBase.Get(), Installer()->_cameraDynamic.Get(), Installer()->_cameraHighlightDynamic.Get()})
        if (each) each->SetScreenSize({768, 1024});
    Camera()->Setup(Level()->LevelData, 132, 218);
    EXPECT_LT(Camera()->LastFrame().OrthographicSize, narrowSize);
    SaveShot("capture_cat_board_768x1024", 768, 1024);
}

TEST_F(CtcBoardLayoutBootTest, AnUnknownShapeIsLoggedAndDrawnPlainAndAMissingLevelBuildsNothing) {
    Open();
    CaptureCatLevelData level = DrawLevel({"......", "......", "......"});
    level.Blocks = {Locked(Block({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, R, 1), CtcOrientation::Horizontal), Block({{0, 0}}, B, 1)};
    // Capturing starts after Open and before Draw, so it holds the messages of this level's setup
    // and not those of the boot.
    engine::ConsoleCapture console;
    Draw(level);
    EXPECT_TRUE(console.Contains("[CtcBoardLayout] No shape found for block 0 with 5 cells. Verify the block catalog contains a matching shape entry."));
    EXPECT_FALSE(console.Contains("No shape found for block 1"));
    ASSERT_EQ(Layout()->GetActiveBlockWidgets().size(), 2u);
    EXPECT_TRUE(BlockWidget(0).IsArrowShown()) << "the unknown shape still shows its axis lock";
    EXPECT_FALSE(BlockWidget(0).BodyRenderers().empty()) << "drawn from its cells";

    // Without a level container the layout invents no board: it says so and draws nothing.
    console.Clear();
    // Taken out first, because the container it is read from is destroyed on the next line.
    auto data = Level()->LevelData;
    Find<IModelContainerService>().DestroyContainer<CaptureCatModelContainer>();
    Layout()->Setup(data);
    Tick();
    EXPECT_TRUE(console.Contains(CtcBoardLayoutWidget::NoContainerError));
    // Two block widgets stood here before, so an empty list also shows that the old board was
    // cleared away.
    EXPECT_TRUE(Layout()->GetActiveBlockWidgets().empty());
    EXPECT_TRUE(Layout()->GetActiveCatWidgets().empty());
    EXPECT_EQ(Layout()->Tilemap()->TileCount(), 0);
    EXPECT_EQ(Layout()->BoardModel(), Layout()->ModelContainer() ? Layout()->ModelContainer()->Board : nullptr);
    EXPECT_EQ(Find<IModelContainerService>().GetContainer<CaptureCatModelContainer>(), nullptr) << "and stores none";
}

TEST_F(CtcBoardLayoutBootTest, OneBlockHoldsTheDragLockAndLightsUpTheFreeCatsOfItsColour) {
    Open();
    Draw(LayoutHoleBoxChainLevel());
    CtcBoardLayoutWidget& layout = *Layout();
    const auto scale = [&](CtcCatWidget* cat) { return cat->GetTransform().LocalScale().x; };
    // Cat ids follow the drawing from the top row down and from left to right: the red cat at (2,
    // 3) is 0 and the blue one at (4, 3) is 1.
    CtcCatWidget* red = layout.TryGetCatById(0);
    CtcCatWidget* blue = layout.TryGetCatById(1);
    ASSERT_TRUE(red && blue);
    ASSERT_EQ(red->Model()->Color, CtcColor::Red);
    const float resting = scale(red);
    CtcCatWidget* queued = layout.GetActiveCatBoxesWidgets()[0]->TryGetNextCat();
    ASSERT_NE(queued, nullptr);
    const float queuedResting = scale(queued);

    // Block 0 is red, blocks 1 and 2 are blue. The lock is taken directly, without a finger, so
    // nothing is dragged in this test.
    ASSERT_TRUE(layout.TryAcquireDragLock(Core(0)));
    EXPECT_TRUE(layout.TryAcquireDragLock(Core(0))) << "the holder may take it again";
    EXPECT_FALSE(layout.TryAcquireDragLock(Core(2))) << "a second grab waits for the release";
    // The cats change size over several frames, so time has to pass before their scale is
    // compared, here and after the release.
    Tick(20);
    EXPECT_GT(scale(red), resting) << "the red cats grow while a red block is held";
    EXPECT_GT(scale(queued), queuedResting) << "and so does the box's next red cat";
    EXPECT_FLOAT_EQ(scale(blue), resting);

    layout.ReleaseDragLock(Core(2));
    EXPECT_EQ(layout.DragLockHolder(), &BlockWidget(0)) << "only the holder releases";
    layout.ReleaseDragLock(Core(0));
    Tick(20);
    EXPECT_FLOAT_EQ(scale(red), resting);
    EXPECT_EQ(layout.DragLockHolder(), nullptr);

    ASSERT_TRUE(layout.TryAcquireDragLock(Core(1)));
    // The holder goes without releasing, and the next grab is tried with no frame in between. The
    // layout has to notice that the holder is gone, or no other block could be dragged again.
    engine->Destroy(&BlockWidget(1).GetGameObject());
    EXPECT_TRUE(layout.TryAcquireDragLock(Core(2))) << "a destroyed holder no longer blocks";
    layout.FinalizeAllSlidesOnTimeUp();
    EXPECT_EQ(layout.DragLockHolder(), &BlockWidget(2)) << "time-up with no running drag changes nothing";
}

TEST_F(CtcBoardLayoutBootTest, TheShakeLastsTwoSecondsAndStoppingItPutsTheBoardBack) {
    Open();
    CtcBoardLayoutWidget& layout = *Layout();
    engine::Transform& board = layout.GetTransform();
    layout.StartShakeGameField();
    Tick(30);
    EXPECT_TRUE(layout.IsShaking());
    const engine::Vector3 shaken = board.Position();
    // Both axes are added up because one of them may happen to be near 0 in the sampled frame.
    EXPECT_GT(std::abs(shaken.x) + std::abs(shaken.y), 0.0f);
    layout.StopShakeGameField();
    EXPECT_FALSE(layout.IsShaking());
    EXPECT_FLOAT_EQ(board.Position().x, 0);
    EXPECT_FLOAT_EQ(board.Position().y, 0);

    layout.StartShakeGameField();
    Tick(60);
    layout.StartShakeGameField();
    // By now the first shake has had 60 + 80 = 140 frames and is over, while the second has had 80
    // and still runs. The end of the first must not stop the board.
    Tick(80);
    EXPECT_TRUE(layout.IsShaking()) << "the first shake ending keeps the second";
    layout.StopShakeGameField();
    EXPECT_FLOAT_EQ(board.Position().y, 0);

    layout.StartShakeGameField();
    // The checks sit on both sides of the end: still shaking after 110 frames, over after 130.
    // That fits 2 s at 60 frames a second, 120 frames.
    Tick(110);
    EXPECT_TRUE(layout.IsShaking());
    Tick(20);
    EXPECT_FALSE(layout.IsShaking()) << "it ends by itself after 2 s";
    const engine::Vector3 settled = board.Position();
    layout.StopShakeGameField();
    EXPECT_FLOAT_EQ(board.Position().x, settled.x) << "a shake that ended leaves nothing to stop";

    // A board away from the origin, shaken twice over, goes back to where it stood.
    board.SetPosition({0.5f, -0.25f, 0});
    layout.StartShakeGameField();
    Tick(20);
    // The second shake starts while the first holds the board off its place. Taking that shifted
    // position as the resting one would leave the board displaced after the stop, so the place
    // from before the first shake has to be kept.
    layout.StartShakeGameField();
    Tick(20);
    layout.StopShakeGameField();
    EXPECT_FLOAT_EQ(board.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(board.Position().y, -0.25f);
}

}  // namespace parlor::capturecat::test
