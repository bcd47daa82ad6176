/*
 * Checks, frame by frame, how a line on the board grows in, launches, bumps into a blocker, comes
 * back and changes colour. The fixture tests show a level first, then start an animation as a task
 * and step the clock with Tick, so durations can be asserted as frame counts. A bump and its
 * return form a pair: the result of MoveToPosition is handed to MoveToInitialPosition, and the
 * line counts as animating until the second ends. Drawn points are relative to the resting head,
 * which is at (0, 0).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ARABoardFixture.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineMotion.h"
#include "engine/async/Awaitables.h"

namespace parlor::arrowsaway {
namespace {

using test::Cells;
using test::MakeLevel;
using test::Near;

// The cases fit one frame dropped at each of the lengths 10, 25, 35 and 40. Starting from 6, a
// length of 34 has passed two of them and gives 4, 35 gives 3 and 40 gives 2. The floor shows at
// {1, 50}, which stays at 1.
TEST(ARALineMotionSpeedTest, FramesPerCellDropFromTenCellsOnAndNeverBelowOne) {
    struct Case {
        int start, length, expected;
    };
    const Case cases[] = {{3, 0, 3}, {3, 9, 3}, {3, 10, 2}, {3, 24, 2}, {3, 25, 1}, {2, 10, 1}, {1, 50, 1}, {6, 34, 4}, {6, 35, 3}, {6, 39, 3},
                          {6, 40, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(ARALineMotion::TryIncreaseFramesPerCell(c.start, c.length), c.expected) << c.start << " at " << c.length;
}

// A straight arrow of `length` cells along row `y`, its head at x = head pointing right.
Cells RowArrow(int head, int y, int length) {
    // Cells run from head to tail, so RowArrow(12, 0, 13) fills x = 12 down to 0. A head below
    // length - 1 would give the tail a negative x.
    Cells cells;
    for (int i = 0; i < length; ++i) cells.push_back({head - i, y});
    return cells;
}

class ARALineMotionTest : public test::ARABoardTest {
protected:
    std::vector<engine::Vector2> Points(std::int32_t id) { return Line(id).Line()->Points(); }
    std::vector<engine::Vector2> Resting(std::int32_t id) {
        std::vector<engine::Vector2> points;
        for (const auto& point : Line(id).GeneratePositions()) points.push_back(point.XY());
        return points;
    }
    // Cells the head moved in each frame of the motion `start` begins: its first step is made
    // as it starts, each later one a frame on; the last frame only ends it.
    std::vector<float> HeadSteps(std::int32_t id, const std::function<engine::Task<void>()>& start) {
        // Read before start() runs, because the first step is made inside that call and would
        // otherwise be missed.
        engine::Vector2 last = HeadLocal(Line(id));
        engine::Task<void> task = start();
        std::vector<float> steps;
        // The cap turns a motion that never completes into a wrong step count instead of a hang.
        for (int frame = 0; frame < 300; ++frame) {
            const engine::Vector2 now = HeadLocal(Line(id));
            steps.push_back((now - last).Length());
            last = now;
            Tick();
            if (task.IsCompleted()) break;
        }
        return steps;
    }
};

TEST_F(ARALineMotionTest, AnArrowGrowsInThreeFramesASegmentThenFasterFromTheEleventhWithItsHeadShownAtTheEnd) {
    ASSERT_TRUE(Show(MakeLevel(14, 3, {RowArrow(12, 0, 13), RowArrow(1, 2, 2)})));
    struct Case {
        std::int32_t id;
        int frames;
    };
    // Thirteen cells make twelve segments: ten at three frames take 30, which leaves three frames
    // for the last two, 33 in all. The two-cell arrow has a single segment and needs just 3.
    for (const Case c : {Case{0, 33}, Case{1, 3}}) {
        ARALineWidget& line = Line(c.id);
        engine::Task<void> growth = line.AnimateGameShow();
        EXPECT_FALSE(line.Head()->GetGameObject().ActiveSelf()) << "the head waits for the whole line";
        EXPECT_EQ(Points(c.id).size(), 2u) << "the tail end's first segment starts";
        EXPECT_EQ(FramesUntilDone(growth), c.frames) << c.id;
        EXPECT_TRUE(line.Head()->GetGameObject().ActiveSelf());
        const auto points = Points(c.id);
        std::vector<engine::Vector2> reversed = Resting(c.id);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(points, reversed) << "drawn from the tail end to the head";
    }
}

TEST_F(ARALineMotionTest, ALaunchedTwoCellArrowFliesPastTheViewAtTwoFramesACellForTenCellsThenOne) {
    ASSERT_TRUE(Show(MakeLevel(30, 3, {RowArrow(1, 1, 2)})));
    ARALineWidget& line = Line(0);
    const int distance = line.CalculateDistanceToScreenEdge(false);
    // This also keeps distance + 1 - 10 positive below; a negative value cast to size_t would ask
    // for a huge vector.
    ASSERT_GT(distance, 12);
    const engine::Vector3 head = line.GetGameObject().GetTransform().Position();
    const ARACameraWidget& camera = *Camera();
    EXPECT_GE(head.x + static_cast<float>(distance), camera.CameraPosition().x + camera.HorizontalCameraSize()) << "to the edge of the view";

    const std::vector<float> steps = HeadSteps(0, [&line] { return line.AnimateLaunch(); });
    // The tail starts one cell behind the head and must end at the distance, so the arrow travels
    // distance + 1 cells. A distance of 20 would give 21 cells: ten at two half-cell steps make 20
    // frames and eleven at one step make 11, 31 in all.
    std::vector<float> expected(20, 0.5f);
    expected.resize(20 + static_cast<std::size_t>(distance + 1 - 10), 1.0f);
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 1e-4f) << "frame " << i + 1;
    const auto points = Points(0);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].x, static_cast<float>(distance), 1e-4f) << "the tail ends the distance beyond the resting head";
}

TEST_F(ARALineMotionTest, ABumpIntoTheNextCellGoesHalfACellInThreeFramesAndBackInThreeKeepingEveryPoint) {
    // Arrow 0 (3 cells, pointing right) has arrow 1 straight ahead.
    ASSERT_TRUE(Show(MakeLevel(6, 3, {{{2, 1}, {1, 1}, {1, 0}}, {{3, 1}, {3, 2}}})));
    ARALineWidget& line = Line(0);
    // With the blocker one cell ahead there is no free cell to cross, so the bump is half a cell
    // long. The tail moves along half of its last segment, passes no corner, and all three points
    // remain.
    auto bump = line.MoveToPosition({3, 1});
    EXPECT_TRUE(line.IsAnimating());
    EXPECT_EQ(FramesUntilDone(bump), 3);
    EXPECT_NEAR(HeadLocal(line).x, 0.5f, 1e-5f);
    EXPECT_EQ(Points(0).size(), 3u);
    EXPECT_TRUE(line.IsAnimating()) << "until the way back ends";
    auto back = line.MoveToInitialPosition({3, 1}, bump.Result());
    EXPECT_EQ(FramesUntilDone(back), 3);
    EXPECT_EQ(HeadLocal(line), engine::Vector2(0, 0));
    EXPECT_EQ(Points(0), Resting(0));
    EXPECT_FALSE(line.IsAnimating());
}

TEST_F(ARALineMotionTest, AFirstBlockedTapOnFiveCellsWithTheBlockerThreeAheadBumpsInSevenFramesReturnsInSevenAndTheFlashWaitEndsAfterTen) {
    // Arrow 0: 5 cells, head (3, 2) pointing right with two corners behind; arrow 1 is 3 ahead.
    ASSERT_TRUE(Show(MakeLevel(8, 4, {{{3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}}, {{6, 2}, {6, 3}}})));
    ARATapCommand& tap = ARATapCommandExtensions::GetARATapCommand(Commands(), 0);
    std::shared_ptr<const ARATapCommand::Status> status;
    ASSERT_TRUE(tap.CanExecute(status, true));
    ASSERT_TRUE(status->IsBlocked);
    const Vector2Int hit = status->HitPosition;
    tap.Execute();
    ARALineWidget& line = Line(0);
    auto bump = line.MoveToPosition(hit);
    EXPECT_EQ(FramesUntilDone(bump), 7);
    EXPECT_NEAR(HeadLocal(line).x, 2 + 1.0f / 3, 1e-5f) << "two cells, then a third into the blocker's cell";
    // Relative to the head the arrow starts as (0, 0), (-1, 0), (-1, -1), (-2, -1), (-2, -2).
    // Moving 2 1/3 cells along this path takes the tail past (-2, -1) and (-1, -1) to about (-1,
    // -0.67), leaving the head, the corner at (-1, 0) and the tail.
    EXPECT_EQ(Points(0).size(), 3u) << "the tail passed two corners";

    // The game widget's wait: the blocked flash, the blocker's flash and the way back together.
    line.AnimateArrowIsBlocked();
    std::vector<engine::Task<void>> together;
    auto back = line.MoveToInitialPosition(hit, bump.Result());
    auto flash = Lines()->AnimateArrowIsBlocker(1);
    // The tasks are copied into the vector, so back can still be polled after WhenAll has taken
    // the vector.
    together.push_back(back);
    together.push_back(flash);
    auto all = engine::WhenAll(std::move(together));
    int frames = 0;
    int backFrames = -1;
    while (!all.IsCompleted() && frames < 60) {
        Tick();
        ++frames;
        if (backFrames < 0 && back.IsCompleted()) backFrames = frames;
    }
    EXPECT_EQ(backFrames, 7);
    EXPECT_EQ(frames, 10) << "the flash wait ends last";
    EXPECT_EQ(Points(0), Resting(0));
    EXPECT_EQ(HeadLocal(line), engine::Vector2(0, 0));
    EXPECT_EQ(Line(1).State(), ARALineWidget::ArrowState::Normal);
    // The blocker's state is Normal as soon as the wait ends, but its colour still has to fade, so
    // ten more frames pass before the colours are compared.
    Tick(10);
    EXPECT_TRUE(Near(Line(0).Line()->GetColor(), Colors().MistakeColor()));
    EXPECT_TRUE(Near(Line(1).Line()->GetColor(), Colors().Color())) << "the blocker is back to rest in 10 frames";
}

TEST_F(ARALineMotionTest, ABumpLongerThanTheArrowStraightensItAndItsReturnMovesTheStraightPartBackBeforeRegrowingTheTail) {
    // Arrow 0: 3 cells, head (2, 1) pointing right with a corner; arrow 1 is 5 cells ahead.
    ASSERT_TRUE(Show(MakeLevel(9, 3, {{{2, 1}, {1, 1}, {1, 0}}, {{7, 1}, {7, 2}}})));
    ARALineWidget& line = Line(0);
    // k = 5: one cell takes the corner (L - 2 = 1), three go straight, then a third of a cell.
    auto bump = line.MoveToPosition({7, 1});
    EXPECT_EQ(FramesUntilDone(bump), 4 * 3 + 1);
    ASSERT_EQ(Points(0).size(), 2u) << "straight";
    EXPECT_NEAR(Points(0)[1].y, 0, 1e-5f);
    EXPECT_NEAR(Points(0)[1].x, 2 + 1.0f / 3, 1e-5f) << "the tail followed three cells straight";

    auto back = line.MoveToInitialPosition({7, 1}, bump.Result());
    // Its first frame is made as it starts: a third of a cell back, then three cells straight.
    Tick(3 * 3);
    // Nine ticks after the step made at the start are ten steps: one of a third and nine covering
    // three cells. The tail goes from 2 1/3 to -1 and the head from 4 1/3 to 1, so one cell of
    // travel is left.
    EXPECT_FALSE(back.IsCompleted());
    ASSERT_EQ(Points(0).size(), 2u) << "the straight part went back first";
    EXPECT_NEAR(Points(0)[1].x, -1, 1e-5f) << "its tail at the corner again";
    EXPECT_NEAR(HeadLocal(line).x, 1, 1e-5f);
    EXPECT_EQ(FramesUntilDone(back), 4) << "then the tail regrows in three more, 13 frames in all";
    EXPECT_EQ(Points(0), Resting(0));
    EXPECT_EQ(HeadLocal(line), engine::Vector2(0, 0));
}

TEST_F(ARALineMotionTest, TwoFlashesOnOneBlockerWithinTenFramesKeepItRedUntilTenFramesAfterTheSecond) {
    ASSERT_TRUE(Show(test::WallLevel()));
    ARALinesWidget& lines = *Lines();
    auto first = lines.AnimateArrowIsBlocker(3);
    Tick(4);
    // Starts four frames into the first flash, whose own ten frames would end at frame 6 of the
    // loop below. The state must stay Blocker there and return to Normal at frame 10, so the
    // earlier flash may not reset what the later one holds.
    auto second = lines.AnimateArrowIsBlocker(3);
    for (int frame = 1; frame <= 13; ++frame) {
        Tick();
        if (frame >= 3 && frame <= 10) {
            EXPECT_TRUE(Near(Line(3).Line()->GetColor(), Colors().BlockerColor())) << "frame " << frame;
        }
        EXPECT_EQ(Line(3).State(), frame < 10 ? ARALineWidget::ArrowState::Blocker : ARALineWidget::ArrowState::Normal) << "frame " << frame;
    }
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    Tick(10);
    EXPECT_TRUE(Near(Line(3).Line()->GetColor(), Colors().Color())) << "back to rest in 10 frames";
    EXPECT_TRUE(Near(Line(3).Head()->GetColor(), Colors().Color()));
}

TEST_F(ARALineMotionTest, ALaunchBlinksBlueAndBackTheWandTurnsItsColourAndTheEraserFadesTheArrowOutInThirtyFrames) {
    ASSERT_TRUE(Show(test::WallLevel()));
    // Arrow 3 leaves first; then the other three are free.
    ARALineWidget& launched = Line(3);
    auto launch = launched.AnimateLaunch();
    Tick(7);
    EXPECT_TRUE(Near(launched.Line()->GetColor(), Colors().SelectedColor())) << "blue in 7 frames";
    Tick(7);
    EXPECT_TRUE(Near(launched.Line()->GetColor(), Colors().Color())) << "and back in 7";
    FramesUntilDone(launch);
    EXPECT_TRUE(launch.IsCompletedSuccessfully());

    ARALineWidget& hit = Line(0);
    auto wand = hit.AnimateHitByMagicWand();
    Tick(7);
    EXPECT_TRUE(Near(hit.Line()->GetColor(), Colors().MagicWandColor()));
    EXPECT_TRUE(Near(hit.Head()->GetColor(), Colors().MagicWandColor()));
    EXPECT_LT(FramesUntilDone(wand), 60);
    EXPECT_TRUE(wand.IsCompletedSuccessfully());
    EXPECT_GT(HeadLocal(hit).x, 1) << "it flew off as a launched arrow does";

    ARALineWidget& erased = Line(1);
    auto dissolve = erased.AnimateDissolve();
    Tick(15);
    // A quadratic ease-out has covered 1 - (1 - 0.5)^2 = 0.75 of the fade after 15 of 30 frames,
    // which leaves an alpha of 0.25; a linear fade would still be at 0.5.
    EXPECT_NEAR(erased.Line()->GetColor().a, 0.25f, 0.05f) << "half way, eased out";
    EXPECT_EQ(FramesUntilDone(dissolve), 15);
    EXPECT_NEAR(erased.Line()->GetColor().a, 0, 1e-5f);
    EXPECT_NEAR(erased.Head()->GetColor().a, 0, 1e-5f);
    EXPECT_EQ(HeadLocal(erased), engine::Vector2(0, 0)) << "it fades where it lies";
}

}  // namespace
}  // namespace parlor::arrowsaway
