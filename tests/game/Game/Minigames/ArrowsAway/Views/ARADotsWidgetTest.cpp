/*
 * Builds a separate dots widget over small hand-written grids and checks which cells get dots,
 * where the ripple starts and how each dot's scale runs over time. Dots turns lists of cells into
 * a grid model and takes the widget through its setup until it is prepared; the tests then read
 * its dots, origin and delays by cell index, x + y * width. A board must be shown first, since the
 * helper borrows its lines' parent, context and level config.
 */
#include "Game/Minigames/ArrowsAway/Views/ARADotsWidget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "ARABoardFixture.h"

namespace parlor::arrowsaway {
namespace {

// A dots widget of its own beside the booted board, over a grid of the case's arrows (cells as
// (x, y), head first).
class ARADotsWidgetTest : public test::ARABoardTest {
protected:
    // Arrows get their ids from 0 in list order. The returned reference lasts only until the next
    // call, which destroys the previous widget at once so that two sets of dots never stand side
    // by side.
    ARADotsWidget& Dots(int width, int height, const std::vector<std::vector<Vector2Int>>& arrows) {
        auto grid = std::make_shared<ARAGridModel>(width, height);
        std::int32_t id = 0;
        for (const auto& cells : arrows) {
            std::vector<std::int32_t> indices;
            for (Vector2Int c : cells) indices.push_back(c.x + c.y * width);
            grid->AddArrow(std::make_shared<ARAArrowModel>(id++, indices, width));
        }
        if (widget) engine->DestroyImmediate(&widget->GetGameObject());
        engine::GameObject* object = Lines()->GetGameObject().Parent()->CreateChild("TestDots");
        widget = object->AddComponent<ARADotsWidget>();
        widget->InitAbstract(Context());
        widget->Setup(grid, Level()->Config);
        auto prepared = widget->Prepare();
        FramesUntilDone(prepared);
        return *widget;
    }
    float Scale(const ARADotsWidget& dots, std::int32_t index) {
        return dots.Dots().at(index)->GetGameObject().GetTransform().LocalScale().x;
    }

    ARADotsWidget* widget = nullptr;
};

TEST_F(ARADotsWidgetTest, OneDotACellAndTheRippleSpreadsFromTheOccupiedCellNearestTheCentre) {
    ASSERT_TRUE(Show(test::WallLevel()));
    struct Case {
        const char* name;
        int width, height;
        std::vector<std::vector<Vector2Int>> arrows;
        Vector2Int origin;
        std::size_t dots;
    };
    // The first row lists four cells, but (2, 2) occurs twice, hence three dots. In the last row
    // (2, 3) and (3, 2) are both one cell from the empty centre (2, 2); (2, 3) wins because its
    // arrow is listed earlier, even though its index 17 is above the other's 13.
    const Case cases[] = {
        {"a shared cell gets one dot", 5, 5, {{{2, 2}, {1, 2}}, {{2, 3}, {2, 2}}}, {2, 2}, 3},
        {"4 x 4 has its centre at (1, 1)", 4, 4, {{{3, 3}, {2, 3}}, {{1, 1}, {0, 1}}}, {1, 1}, 4},
        {"an empty centre: the nearest occupied cell, the first met of equals", 5, 5, {{{4, 4}, {3, 4}}, {{2, 3}, {1, 3}}, {{3, 2}, {4, 2}}}, {2, 3}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ARADotsWidget& dots = Dots(c.width, c.height, c.arrows);
        EXPECT_EQ(dots.Dots().size(), c.dots);
        EXPECT_EQ(dots.OriginPos(), c.origin);
        EXPECT_FLOAT_EQ(dots.RippleDelays().at(c.origin.x + c.origin.y * c.width), 0) << "the origin starts at once";
        // The grid's centre lies at the widget.
        const engine::Vector3 corner = dots.GetWorldPosition({0, 0}), far = dots.GetWorldPosition({c.width - 1, c.height - 1});
        EXPECT_NEAR((corner.x + far.x) / 2, dots.GetGameObject().GetTransform().Position().x, 1e-5f);
        EXPECT_NEAR((corner.y + far.y) / 2, dots.GetGameObject().GetTransform().Position().y, 1e-5f);
    }
}

TEST_F(ARADotsWidgetTest, AFinishRippleGrowsEachDotInEightFramesAfterItsDelayAndShrinksItInTwelve) {
    ASSERT_TRUE(Show(test::WallLevel()));
    // (2, 2) is the origin; (4, 2) is two cells away.
    ARADotsWidget& dots = Dots(5, 5, {{{2, 2}, {1, 2}}, {{4, 2}, {4, 1}}});
    // In a grid 5 wide these are the indices 12 and 14. The far dot's delay of 0.1 seconds for two
    // cells equals 6 frames at 60 a second.
    constexpr std::int32_t Origin = 2 + 2 * 5, Far = 4 + 2 * 5;
    EXPECT_NEAR(dots.RippleDelays().at(Far), 0.1f, 1e-6f);
    auto ripple = dots.AnimateDotsOnFinish();
    Tick(6);
    EXPECT_FLOAT_EQ(Scale(dots, Far), ARADotsWidget::DotBaseScale) << "the far dot waits 6 frames";
    EXPECT_GT(Scale(dots, Origin), ARADotsWidget::DotBaseScale);
    Tick(2);
    EXPECT_NEAR(Scale(dots, Origin), Level()->Config->DotConfig().PeakScale(), 1e-4f) << "the origin peaks in 8 frames";
    Tick(12);
    EXPECT_NEAR(Scale(dots, Origin), 0, 1e-4f) << "and vanishes 12 frames later";
    // This is frame 20 of the ripple. The far dot waited 6 frames and grew for 8, so it is 6
    // frames into its 12-frame shrink: t is 0.5, InQuad gives 0.25, and three quarters of the 0.35
    // peak remain. It needs about 6 more frames, which is why the wait below must end in under 10.
    EXPECT_NEAR(Scale(dots, Far), 0.35f * 0.75f, 1e-3f) << "half-way down, on InQuad";
    EXPECT_NEAR(dots.GetGameObject().GetTransform().LocalScale().x, ARADotsWidget::SwellScale, 1e-4f) << "the swell lasts the largest delay";
    EXPECT_LT(FramesUntilDone(ripple), 10);
    EXPECT_NEAR(Scale(dots, Far), 0, 1e-4f);
    EXPECT_EQ(dots.Dots().at(Far)->GetColor().b, 1.0f) << "in the finish colour";
}

}  // namespace
}  // namespace parlor::arrowsaway
