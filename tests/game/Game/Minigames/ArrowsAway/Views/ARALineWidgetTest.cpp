/*
 * Checks how one line on the board looks and reacts: head rotation, press and click, resting
 * colours, the guide line and the distance to a point. Presses go through the lines widget, where
 * TrySelectLine starts one and ResetSelectedLine ends it, its argument telling whether the release
 * may count as a click. Taps run as commands on the level and the tests start the matching
 * animations themselves, so level and view are driven separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ARABoardFixture.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAHintCommand.h"

namespace parlor::arrowsaway {
namespace {

using test::MakeLevel;
using test::Near;
using test::WallLevel;

class ARALineWidgetTest : public test::ARABoardTest {
protected:
    // Counts the clicks a line raises.
    struct Clicks {
        int count = 0;
        engine::Connection connection;
    };
    // The handler keeps a raw pointer to the counter, so Clicks lives on the heap, where its
    // address stays the same while the unique_ptr is handed on.
    static std::unique_ptr<Clicks> CountClicks(ARALineWidget& line) {
        auto clicks = std::make_unique<Clicks>();
        clicks->connection = line.OnClicked().Connect([counter = clicks.get()](ARALineWidget*, engine::Vector2) { ++counter->count; });
        return clicks;
    }
    engine::Vector3 HeadOf(std::int32_t id) { return Line(id).GetGameObject().GetTransform().Position(); }
    float HeadScale(std::int32_t id) { return Line(id).Head()->GetGameObject().GetTransform().LocalScale().x; }
    float Width(std::int32_t id) { return Line(id).Line()->Width(); }
    void Tap(std::int32_t id) { ARATapCommandExtensions::ExecuteARATapCommand(Commands(), id); }
};

TEST_F(ARALineWidgetTest, TheHeadTurnsFromUpToTheArrowsDirection) {
    // Down, right, left, up.
    ASSERT_TRUE(Show(MakeLevel(5, 5, {{{0, 3}, {0, 4}}, {{4, 0}, {3, 0}}, {{1, 2}, {2, 2}}, {{4, 4}, {4, 3}}})));
    // Cells are listed head first, so {0, 3}, {0, 4} points down. Up is the unturned pose and
    // positive angles turn counter-clockwise, which makes right -90.
    const float expected[] = {180, -90, 90, 0};
    for (std::int32_t id = 0; id < 4; ++id) EXPECT_FLOAT_EQ(Line(id).Head()->GetGameObject().GetTransform().LocalRotation(), expected[id]) << id;
}

TEST_F(ARALineWidgetTest, AShortPressClicksUnselectedAndAHeldOneGrowsOverEightFramesAndShrinksBackOnRelease) {
    ASSERT_TRUE(Show(WallLevel()));
    Line(3).Unsubscribe();  // the board would launch the clicked arrow; this test keeps it
    const auto clicks = CountClicks(Line(3));
    ARALinesWidget& lines = *Lines();

    ASSERT_TRUE(lines.TrySelectLine(HeadOf(3), {10, 20}));
    Tick(11);
    EXPECT_FALSE(Line(3).IsSelected()) << "not yet 0.2 s";
    lines.ResetSelectedLine(true);
    EXPECT_EQ(clicks->count, 1);
    // Long enough for the arrow to become selected if the press were still counting, so a Normal
    // state shows that the release stopped it.
    Tick(20);
    EXPECT_EQ(Line(3).State(), ARALineWidget::ArrowState::Normal);
    EXPECT_FLOAT_EQ(HeadScale(3), 1);
    EXPECT_FLOAT_EQ(Width(3), 0.2f);

    ASSERT_TRUE(lines.TrySelectLine(HeadOf(3), {10, 20}));
    int frames = 0;
    while (!Line(3).IsSelected() && frames < 30) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(frames, 12) << "selected after 0.2 s";
    EXPECT_EQ(Line(3).State(), ARALineWidget::ArrowState::Selected);
    for (int frame = 1; frame <= 8; ++frame) {
        Tick();
        // Circular ease-out over eight frames: at frame 4, t is 0.5 and outCirc is sqrt(0.75) =
        // 0.866, so the scale is about 1.289 and the width about 0.258.
        const float t = static_cast<float>(frame) / 8, outCirc = std::sqrt(1 - (t - 1) * (t - 1));
        EXPECT_NEAR(HeadScale(3), 1 + 0.3333f * outCirc, 2e-3f) << "frame " << frame;
        EXPECT_NEAR(Width(3), 0.2f + 0.06667f * outCirc, 1e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(HeadScale(3), 1.3333f, 1e-5f);
    EXPECT_NEAR(Width(3), 0.26667f, 1e-5f);
    EXPECT_TRUE(Near(Line(3).Line()->GetColor(), Colors().Color())) << "a held press keeps its colour";
    lines.ResetSelectedLine(true);
    EXPECT_EQ(clicks->count, 2) << "the held press still clicks, once";
    EXPECT_EQ(lines.LineUnderPointer(), nullptr);
    Tick(8);
    EXPECT_NEAR(HeadScale(3), 1, 1e-5f);
    EXPECT_NEAR(Width(3), 0.2f, 1e-5f);
    EXPECT_FALSE(Line(3).IsSelected());
}

TEST_F(ARALineWidgetTest, APressCancelledByAPanOrReleasedDuringItsOwnBounceClicksNothing) {
    ASSERT_TRUE(Show(WallLevel()));
    ARALinesWidget& lines = *Lines();
    const auto clicks = CountClicks(Line(0));
    struct Case {
        const char* name;
        bool bouncing;
        bool stillSelected;
        int expectedClicks;
    };
    for (const Case c : {Case{"a pan", false, false, 0}, Case{"fingers lifted", false, true, 1}, Case{"during the bounce", true, true, 0},
                         Case{"a pan during the bounce", true, false, 0}}) {
        clicks->count = 0;
        std::optional<engine::Task<void>> bounce;
        // The lambda captures nothing and takes the line as a parameter: a coroutine keeps its
        // parameters in its own frame, while captures would go with the temporary lambda at the
        // end of this statement.
        if (c.bouncing)
            bounce = [](ARALineWidget& line) -> engine::Task<void> {
                auto moved = co_await line.MoveToPosition({4, 0});
                co_await line.MoveToInitialPosition({4, 0}, std::move(moved));
            }(Line(0));
        ASSERT_TRUE(lines.TrySelectLine(HeadOf(0), {}));
        // Three frames leave the press short of the 12 that select it, and leave the bounce, where
        // there is one, still running at the release.
        Tick(3);
        lines.ResetSelectedLine(c.stillSelected);
        EXPECT_EQ(clicks->count, c.expectedClicks) << c.name;
        if (bounce) {
            FramesUntilDone(*bounce);
            EXPECT_FALSE(Line(0).IsAnimating()) << c.name;
        }
        Tick(10);
    }
}

TEST_F(ARALineWidgetTest, AHintedArrowThatCostAnAttemptRestsInTheHintColourAndItsGuideLineInTheMistakeColourReachesTheLargestZoomOut) {
    ASSERT_TRUE(Show(WallLevel()));
    Tap(0);
    Tap(1);
    Line(0).AnimateArrowIsBlocked();
    Line(1).AnimateArrowIsBlocked();
    Tick(12);
    EXPECT_TRUE(Near(Line(0).Line()->GetColor(), Colors().MistakeColor())) << "the blink ends in the mistake colour";
    EXPECT_TRUE(Near(Line(0).Head()->GetColor(), Colors().MistakeColor()));

    // The wall leaves; the hint points at the first arrow it freed.
    Lines()->RemoveWidget(Line(3));
    Tap(3);
    ARAHintCommand& hint = ARAHintCommandExtensions::GetARAHintCommand(Commands());
    ASSERT_TRUE(hint.CanExecute());
    hint.Execute();
    ASSERT_TRUE(Level()->Grid->GetArrowById(0)->IsHintUsed);
    Lines()->ApplyHintOnArrow(0);
    Tick(7);
    EXPECT_TRUE(Near(Line(0).Line()->GetColor(), Colors().HintColor())) << "the hint colour wins over the mistake colour";
    EXPECT_TRUE(Near(Line(1).Line()->GetColor(), Colors().MistakeColor()));

    const ARACameraWidget& camera = *Camera();
    Lines()->SetForceShowHelperLine(true);
    for (std::int32_t id : {0, 1, 2}) {
        ARALineWidget& line = Line(id);
        ASSERT_TRUE(line.IsLineHelperShown()) << id;
        // Arrow 0 still counts as a mistake here: its line shows the hint colour, but its guide
        // line keeps the mistake shade, as for arrow 1. Arrow 2 was not tapped and gets the plain
        // one.
        EXPECT_TRUE(Near(line.HelperLine()->GetColor(), id == 2 ? Colors().HelperColor() : Colors().HelperMistakeColor())) << id;
        // The guide line's second point is relative to the line's object, so the object's x is
        // added before comparing with world positions.
        const float end = HeadOf(id).x + line.HelperLine()->Points().at(1).x;
        const float farthest = camera.CameraPosition().x + camera.MaxCameraSize();
        EXPECT_GE(end, farthest - 1e-4f) << "the guide line reaches the largest zoom-out, " << id;
        EXPECT_LT(end, farthest + 1) << id;
        EXPECT_GT(end, camera.CameraPosition().x + camera.HorizontalCameraSize()) << "beyond the current view, " << id;
    }
    Lines()->SetForceShowHelperLine(false);
    EXPECT_FALSE(Line(0).IsLineHelperShown());
}

TEST_F(ARALineWidgetTest, TheDistanceIsToTheRestingPolylineEvenWhileTheLineMoves) {
    // Arrow 0: head (2, 1), then (1, 1), then (1, 0): points (0, 0), (-1, 0), (-1, -1) from the head.
    ASSERT_TRUE(Show(MakeLevel(5, 5, {{{2, 1}, {1, 1}, {1, 0}}, {{4, 1}, {4, 2}}})));
    struct Case {
        engine::Vector2 offset;
        float expected;
    };
    // The point (0.5, 0.3) lies ahead of the head, so its distance is to (0, 0): sqrt(0.25 +
    // 0.09). (-1.3, -0.5) is beside the second segment at x = -1, (-0.5, -0.5) is equally far from
    // both segments, and (-1, -1.25) is 0.25 past the tail end.
    const Case cases[] = {{{0, 0}, 0}, {{-0.5f, 0.4f}, 0.4f}, {{0.5f, 0.3f}, std::sqrt(0.34f)}, {{-1.3f, -0.5f}, 0.3f},
                          {{-0.5f, -0.5f}, 0.5f}, {{-1, -1.25f}, 0.25f}};
    ARALineWidget& line = Line(0);
    const engine::Vector3 head = HeadOf(0);
    // The bump has carried the drawn line forward by the time of the checks, so distances taken
    // from the drawn points would come out different.
    auto bump = line.MoveToPosition({4, 1});
    Tick(4);
    for (const Case& c : cases)
        EXPECT_NEAR(line.Distance(head + engine::Vector3{c.offset.x, c.offset.y, 0}), c.expected, 1e-5f) << c.offset.x << ", " << c.offset.y;
}

}  // namespace
}  // namespace parlor::arrowsaway
