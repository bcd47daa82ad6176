/*
 * Boots the game, starts the first arrows-away level and measures on screen that the tutorial
 * bubble covers neither the HUD nor an arrow. Open brings the game to the first tutorial step,
 * ExpectBubbleClear compares the bubble's rectangle with the HUD offsets and the cells of the
 * arrows left, and the test does this again after a tap has led to the second step. Frame has to
 * run while waiting, since it lays the scene out at the size under test. The whole runs once for
 * each screen size listed at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Extensions/Vector2IntExtensions.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Models/ARAArrowModel.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridModel.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "support/BootSceneFixture.h"

namespace parlor::arrowsaway {
namespace {

// Frame size in pixels, the parameter of the suite.
struct ARATutorialBootScreen {
    int width;
    int height;
};

// The shipped first level, its tutorial through the real boot, in a frame of the case's size.
class ARATutorialBootTest : public parlor::test::BootSceneTest, public ::testing::WithParamInterface<ARATutorialBootScreen> {
protected:
    // Goes from boot to the first tutorial step with its bubble visible. The asserts return from
    // this method alone, so the caller has to check HasFatalFailure before it goes on.
    void Open() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Frame();
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::ArrowsAway);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
        // Has to come before the next wait, whose condition uses Game() and Tutorial() without a
        // null check.
        ASSERT_TRUE(TickUntil([this] { return Game() && Game()->LinesWidget() && Tutorial(); }));
        ASSERT_TRUE(SkipLevelGoals());
        ASSERT_TRUE(TickUntil([this] {
            Frame();
            return !Find<IUiManagerService>().IsAnyWindowOpened() && Game()->AcceptsTaps() && Tutorial()->IsTutorialActive() && BubbleShown();
        }));
        Tick(30);
    }
    // Lays the frame out at the case's size, as the window's drawing does.
    void Frame() {
        // The draw list itself is thrown away; the call is made for the layout it does at the
        // given size.
        engine::DrawList list;
        engine::BuildDrawList(*engine, list, GetParam().width, GetParam().height);
    }
    std::shared_ptr<ARAModelContainer> Level() { return Find<IModelContainerService>().GetContainer<ARAModelContainer>(); }
    // Searches the loaded scenes anew on each call and gives null until the widget exists, so it
    // can be polled while the level is loading.
    ARAGameWidget* Game() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            for (engine::GameObject* object : scene->RootObjects())
                if (auto* game = object->GetComponentInChildren<ARAGameWidget>(true)) return game;
        return nullptr;
    }
    ARATutorialWidget* Tutorial() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            for (engine::GameObject* object : scene->RootObjects())
                if (auto* tutorial = object->GetComponentInChildren<ARATutorialWidget>(true)) return tutorial;
        return nullptr;
    }
    // Null as long as the tutorial or its view is missing, which lets BubbleShown be asked at any
    // time.
    engine::GameObject* Bubble() {
        TutorialView* view = Tutorial() ? Tutorial()->View() : nullptr;
        return view ? view->Bubble() : nullptr;
    }
    bool BubbleShown() { return Bubble() && Bubble()->ActiveInHierarchy(); }

    // The bubble on screen: off the HUD's header and booster bar, inside the frame, and off every
    // cell of the arrows left.
    void ExpectBubbleClear() {
        ASSERT_TRUE(BubbleShown());
        // Start values beyond any screen position, so the first corner replaces them. Taking the
        // minimum and maximum over the corners makes their order irrelevant.
        float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
        for (const engine::Vector2 corner : Bubble()->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
            top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
            left = std::min(left, corner.x), right = std::max(right, corner.x);
        }
        ASSERT_NE(Tutorial()->Context(), nullptr) << "the tutorial was never initialised with the scene";
        CameraManager* cameras = Tutorial()->Context()->TryGetService<CameraManager>();
        ASSERT_TRUE(cameras && cameras->Camera());
        const engine::Camera& camera = *cameras->Camera();
        const engine::Vector2 screen = camera.ScreenSize();
        // Proves that the camera works at the height of the case; otherwise the pixel comparisons
        // below would be against another frame.
        ASSERT_FLOAT_EQ(screen.y, static_cast<float>(GetParam().height));
        // The HUD offsets are taken in units of a frame 1920 high. An offset of 100 is 50 pixels
        // at a height of 960 and 100 pixels at 1920.
        const float scale = screen.y / 1920;
        float header = 0, footer = 0;
        Tutorial()->Context()->GetService<GameMenuScreenPresenter>().GetOffsets(header, footer);
        // Screen y grows downwards: the header takes the smallest values and the booster bar the
        // largest.
        EXPECT_GE(top, header * scale) << "over the HUD's header: back button, level badge, the bundle's progress";
        EXPECT_LE(bottom, screen.y - footer * scale) << "over the HUD's booster bar";
        EXPECT_GE(left, 0);
        EXPECT_LE(right, screen.x);
        const engine::Vector3 origin = Game()->LinesWidget()->GetGameObject().GetTransform().Position();
        // Cells are one world unit apart and the projected point is the middle of a cell, so a
        // cell reaches half a unit's pixels to each side.
        const float halfCell = camera.PixelsPerUnit() / 2;
        const ARAGridModel& grid = *Level()->Grid;
        // Reads the grid as it is now, so the cells of an arrow launched earlier no longer count.
        for (const auto& arrow : grid.Arrows())
            for (const std::int32_t index : arrow->Indices) {
                const Vector2Int cell = Vector2IntExtensions::ToV2Int(index, grid.Width);
                const engine::Vector2 at = camera.WorldToScreenPoint(origin + engine::Vector3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
                // Two rectangles are apart when one lies wholly beyond the other on at least one
                // side; touching edges pass. A cell centred at y = 300 with a half size of 20 ends
                // at 320, so a bubble whose top is 320 is clear of it.
                const bool apart = at.y + halfCell <= top || at.y - halfCell >= bottom || at.x + halfCell <= left || at.x - halfCell >= right;
                EXPECT_TRUE(apart) << "over arrow " << arrow->Id << "'s cell " << cell.x << "," << cell.y;
            }
    }
};

// Each step of the first level's tutorial: the first (the hand over the board) and, once the free
// arrow has flown, the pinch step (the hand over arrow 0).
TEST_P(ARATutorialBootTest, TheFirstLevelsBubbleCoversNeitherTheHudNorTheArrows) {
    Open();
    // A failed assert in Open does not end this body, and the lines below use widgets that may
    // then be null.
    if (HasFatalFailure()) return;
    ASSERT_EQ(Tutorial()->CurrentStepIndex(), 0);
    {
        SCOPED_TRACE("first step");
        ExpectBubbleClear();
    }
    ASSERT_TRUE(Game()->AcceptsTaps());
    // Arrow 2 is the free one. The click goes straight to the game widget's handler, so no touch
    // position has to be worked out.
    Game()->OnLineClickHandler(Game()->LinesWidget()->TryGetArrowWidgetById(2), {});
    // The step index alone is not enough: the bubble must be active too, because ExpectBubbleClear
    // asserts that first.
    ASSERT_TRUE(TickUntil([this] {
        Frame();
        return Tutorial()->CurrentStepIndex() == 1 && BubbleShown();
    }));
    Tick(60);
    SCOPED_TRACE("pinch step");
    ExpectBubbleClear();
}

// Both sizes are 9:16, so they differ only in scale: 0.5 for the first and 1 for the second.
INSTANTIATE_TEST_SUITE_P(Screens, ARATutorialBootTest, ::testing::Values(ARATutorialBootScreen{540, 960}, ARATutorialBootScreen{1080, 1920}),
                         [](const ::testing::TestParamInfo<ARATutorialBootScreen>& info) {
                             // Gives test names such as 540x960; gtest accepts only letters,
                             // digits and underscores here.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace parlor::arrowsaway
