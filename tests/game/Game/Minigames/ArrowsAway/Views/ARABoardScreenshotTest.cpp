/*
 * Takes pictures of shipped levels in the running game and backs each with counts of pixels near a
 * configured colour. Shipped boots the game and reads a level, Open or Show from the fixture puts
 * it on screen, and FirstWhose picks a line by what its tap would do. The tests then run the tap
 * command and the line animations themselves, stopping after a few ticks to catch a movement
 * halfway.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ARABoardFixture.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/JsonConfigService/JsonConfigService.h"

namespace parlor::arrowsaway {
namespace {

// Shipped level 12 on screen at the moments worth a picture; the pictures stay in the test
// output folder.
class ARABoardScreenshotTest : public test::ARABoardTest {
protected:
    // Boots first: the levels are read through the game's services.
    std::shared_ptr<ARALevelData> Shipped(int number) {
        // Open tests `root` as well, so the game is booted once whichever of the two comes first.
        // The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
        if (!root) {
            Build();
            EXPECT_LT(RunToMainMenu(), 10);
        }
        auto& levels = Find<JsonConfigService>();
        // `number` counts from 1 and the sequence from 0, so level 12 is read at index 11. The
        // result is null when the data is not an ARALevelData.
        return std::dynamic_pointer_cast<ARALevelData>(levels.GetLevelData(number - 1, levels.GetNamedLevelSequence("ARALevelsSequence"), 0));
    }
    // The first line whose tap would launch it, or is blocked; none when there is no such line.
    ARALineWidget* FirstWhose(bool blocked, Vector2Int* hit = nullptr, std::int32_t* blocker = nullptr) {
        // Only asks the tap command for its status and runs nothing. `hit` and `blocker` are
        // written on a match alone and keep their values otherwise.
        for (ARALineWidget* line : Lines()->LineWidgets()) {
            std::shared_ptr<const ARATapCommand::Status> status;
            const bool allowed = ARATapCommandExtensions::GetARATapCommand(Commands(), line->Arrow()->Id).CanExecute(status, true);
            if (!allowed || status->IsBlocked != blocked) continue;
            if (hit) *hit = status->HitPosition;
            if (blocker) *blocker = status->BlockerId;
            return line;
        }
        return nullptr;
    }
    int Drawn(const engine::Bitmap& frame, engine::Color color) { return PixelsOf(frame, color); }
};

TEST_F(ARABoardScreenshotTest, MidGrowthTheLinesArePartlyDrawnWithoutTheirHeads) {
    auto level = Shipped(12);
    ASSERT_NE(level, nullptr);
    const std::size_t arrows = level->Arrows.size();
    // Open and not Show, which would wait until all heads are active and so miss the growth.
    ASSERT_TRUE(Open(level));
    // True while at least one active line has its head still hidden and fewer points than its
    // arrow's length.
    const auto growing = [this] {
        for (ARALineWidget* line : Lines() ? Lines()->LineWidgets() : std::vector<ARALineWidget*>{})
            if (line->GetGameObject().ActiveSelf() && !line->Head()->GetGameObject().ActiveSelf() &&
                line->Line()->Points().size() < static_cast<std::size_t>(line->ArrowLength()))
                return true;
        return false;
    };
    ASSERT_TRUE(TickUntil(growing));
    Tick(3);
    // Asked again because the three ticks could have finished the growth; the picture needs a line
    // that is still partly drawn.
    ASSERT_TRUE(growing());
    EXPECT_EQ(Lines()->LineWidgets().size(), arrows);
    const engine::Bitmap frame = Screenshot("arrows-away-mid-growth");
    EXPECT_GT(Drawn(frame, Colors().Color()), 500) << "the lines drawn so far";
}

TEST_F(ARABoardScreenshotTest, ABumpShowsItsBlockerRedAndMidLaunchTheArrowBlinksOnItsWayOut) {
    auto level = Shipped(12);
    ASSERT_TRUE(Show(level));
    // The baseline for the test: no blocker colour yet, and the line pixels that the last picture
    // must stay below.
    const engine::Bitmap rest = Screenshot("arrows-away-at-rest");
    EXPECT_EQ(Drawn(rest, Colors().BlockerColor()), 0);

    Vector2Int hit;
    std::int32_t blocker = -1;
    ARALineWidget* bumped = FirstWhose(true, &hit, &blocker);
    ASSERT_NE(bumped, nullptr);
    ARATapCommandExtensions::ExecuteARATapCommand(Commands(), bumped->Arrow()->Id);
    auto bump = bumped->MoveToPosition(hit);
    // The bump has to be finished before its Result is handed to MoveToInitialPosition.
    FramesUntilDone(bump);
    bumped->AnimateArrowIsBlocked();
    auto flash = Lines()->AnimateArrowIsBlocker(blocker);
    // A few ticks into the flash, which is left running so that the picture catches the red.
    Tick(4);
    const engine::Bitmap bumpFrame = Screenshot("arrows-away-bump-blocker-red");
    EXPECT_GT(Drawn(bumpFrame, Colors().BlockerColor()), 200) << "the blocker";
    auto back = bumped->MoveToInitialPosition(hit, bump.Result());
    FramesUntilDone(back);
    // Both animations end before the next line is chosen and launched.
    FramesUntilDone(flash);

    ARALineWidget* launched = FirstWhose(false);
    ASSERT_NE(launched, nullptr);
    ARATapCommandExtensions::ExecuteARATapCommand(Commands(), launched->Arrow()->Id);
    // Takes the line out of the lines widget but leaves the object alive for its flight;
    // DestroyWidget ends it once the launch is done.
    Lines()->RemoveWidget(*launched);
    const engine::Vector3 head = launched->GetGameObject().GetTransform().Position();
    auto launch = launched->AnimateLaunch();
    Tick(4);
    // Four ticks must not complete the launch, or the picture would not show it under way.
    ASSERT_FALSE(launch.IsCompleted());
    const engine::Bitmap launchFrame = Screenshot("arrows-away-mid-launch");
    EXPECT_NE(HeadLocal(*launched), engine::Vector2(0, 0)) << "on its way from " << head.x << ", " << head.y;
    FramesUntilDone(launch);
    EXPECT_TRUE(launch.IsCompletedSuccessfully());
    Lines()->DestroyWidget(*launched);
    Tick();
    const engine::Bitmap after = Screenshot("arrows-away-after-launch");
    EXPECT_LT(Drawn(after, Colors().Color()), Drawn(rest, Colors().Color())) << "one arrow fewer";
}

TEST_F(ARABoardScreenshotTest, TheMetaGamesLevelStartDrawsTheFirstShippedLevelFramedBetweenTheBars) {
    auto first = Shipped(1);
    ASSERT_NE(first, nullptr);
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Commands(), MiniGameType::ArrowsAway);
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
    ASSERT_TRUE(SkipLevelGoals());
    ASSERT_TRUE(TickUntil([this] { return Lines() && !Lines()->LineWidgets().empty() && GrownIn(); }));
    Tick(40);
    // Ties the level that the start command chose to the first shipped one.
    EXPECT_EQ(Lines()->LineWidgets().size(), first->Arrows.size());
    const ARACameraWidget& camera = *Camera();
    // The view rests 1.1 times as high as the level needs: a needed size of 10 gives 11.
    EXPECT_NEAR(camera.VerticalCameraSize(), camera.VerticalCameraSizeForLevel() * 1.1f, 1e-4f);
    // The grid's rows and the bars fit in the framed height.
    const float top = camera.CameraPosition().y + camera.VerticalCameraSize();
    // The size is half the visible height, so it is compared with half the rows, the grid being
    // centred on y = 0: 6 rows reach up to 3.
    const float gridTop = static_cast<float>(first->YSize) / 2;
    EXPECT_GT(top, gridTop);
    const engine::Bitmap frame = Screenshot("arrows-away-first-level");
    EXPECT_GT(Drawn(frame, Colors().Color()), 500);
}

}  // namespace
}  // namespace parlor::arrowsaway
