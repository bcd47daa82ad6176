#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Minigames/CaptureCat/Views/CtcBlockShape.h"

namespace parlor::capturecat {
namespace {

using engine::Vector2;
using Cells = std::vector<Vector2Int>;

// Twice the signed area: positive for a counter-clockwise loop.
float SignedArea2(const std::vector<Vector2>& path) {
    float sum = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector2 a = path[i], b = path[(i + 1) % path.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

TEST(CtcBlockShapeTest, ColliderIsTheCounterClockwiseOutlineAboutTheCentre) {
    struct Case {
        std::string name;
        Cells cells;
        std::vector<Vector2> path;
    };
    const std::vector<Case> cases = {
        {"single", {{4, 7}}, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}},
        {"bar", {{0, 0}, {1, 0}}, {{-1, -0.5f}, {0, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0, 0.5f}, {-1, 0.5f}}},
        // An L: the foot to the right at the bottom.
        {"L", {{0, 0}, {1, 0}, {0, 1}}, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}, {-1, 0}}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = CtcBlockShape::GenerateColliderPath(c.cells);
        EXPECT_EQ(path, c.path);
        if (!path.empty()) {
            EXPECT_NEAR(SignedArea2(path), 2.0f * static_cast<float>(c.cells.size()), 1e-5f);
        }
    }
    // A ring traces only the loop of its first edge: the outer one.
    const Cells ring = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_NEAR(SignedArea2(CtcBlockShape::GenerateColliderPath(ring)), 2.0f * 9, 1e-5f);
}

TEST(CtcBlockShapeTest, BadgeSitsAtTheLowestRowsRightmostCorner) {
    // T: a bar of three on top of a stem at (1, 0); the stem is the lowest row.
    const Cells t = {{0, 1}, {1, 1}, {2, 1}, {1, 0}};
    EXPECT_EQ(CtcBlockShape::GetBottomRightCell(t), (Vector2Int{1, 0}));
    // Centre (1.5, 1): the stem's bottom-right corner (2, 0) is (0.5, -1) from it.
    EXPECT_EQ(CtcBlockShape::BadgePosition(t, CtcBlockShape::DefaultBadgeAnchorOffset), (Vector2{0.25f, -0.75f}));
    const Cells bar = {{3, 2}, {4, 2}};
    EXPECT_EQ(CtcBlockShape::BadgePosition(bar, {0, 0}), (Vector2{1, -0.5f}));
}

TEST(CtcBlockShapeTest, LockArrowAtASquaresCentreAndMidTheLongestLine) {
    const Cells square = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(CtcBlockShape::CalculateArrowPosition(square, CtcOrientation::Vertical), (Vector2{0, 0}));
    EXPECT_EQ(CtcBlockShape::CalculateArrowPosition(square, CtcOrientation::Horizontal), (Vector2{0, 0}));
    // L: a column of three at x 0 and a foot at (1, 0); centre (1, 1.5).
    const Cells l = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    EXPECT_EQ(CtcBlockShape::CalculateArrowPosition(l, CtcOrientation::Vertical), (Vector2{-0.5f, 0}));
    EXPECT_EQ(CtcBlockShape::CalculateArrowPosition(l, CtcOrientation::Horizontal), (Vector2{0, -1}));
    EXPECT_EQ(CtcBlockShape::ArrowRotationDegrees(CtcOrientation::Vertical), 90.0f);
    EXPECT_EQ(CtcBlockShape::ArrowRotationDegrees(CtcOrientation::Horizontal), 0.0f);
}

TEST(CtcBlockShapeTest, SortingOrdersAndMaskRanges) {
    EXPECT_EQ(CtcBlockShape::SortingOrder(false), 10);
    EXPECT_EQ(CtcBlockShape::SortingOrder(true), 15);
    const int expected[][3] = {{200, 209, 201}, {210, 219, 211}, {220, 229, 221}};
    for (int i = 0; i < 3; ++i) {
        const auto range = CtcBlockShape::MaskRangeFor(i);
        EXPECT_EQ(range.Back, expected[i][0]);
        EXPECT_EQ(range.Front, expected[i][1]);
        EXPECT_EQ(range.CapturedCatOrder, expected[i][2]);
    }
}

}  // namespace
}  // namespace parlor::capturecat
