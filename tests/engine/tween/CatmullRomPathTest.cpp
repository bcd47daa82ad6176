/*
 * Checks a curve sampled through waypoints, and the tween that moves a transform along such a
 * curve. The first tests build paths directly and ask for points by a fraction from 0 to 1, while
 * the fixture tests advance frames and look at the transform.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/CatmullRomPath.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CatmullRomPathTest, TheCurvePassesThroughEveryPointAndEndsExactlyOnTheLast) {
    const std::vector<Vector3> points{{0, 0, 3}, {1, 2, 3}, {-2, 4, 3}, {0.5f, 1, 3}};
    const CatmullRomPath path(points, 10);
    // Four points make three segments of ten pieces each, plus the starting point: 31 samples.
    // Waypoint i is therefore sample i * 10.
    ASSERT_EQ(path.Samples().size(), 1u + 3 * 10);
    for (size_t i = 0; i < points.size(); ++i) ExpectNear(path.Samples()[i * 10], points[i]);
    ExpectNear(path.PointAt(0), points.front());
    const Vector3 end = path.PointAt(1);
    // Compared exactly, not within a tolerance: rounding must not leave a moved object just beside
    // its goal.
    EXPECT_EQ(end.x, 0.5f);
    EXPECT_EQ(end.y, 1.0f);
    // A curve bends outside the straight lines between its points, never inside: longer.
    float polyline = 0;
    for (size_t i = 1; i < points.size(); ++i) polyline += (points[i] - points[i - 1]).Length();
    EXPECT_GT(path.Length(), polyline);
    for (float f : {0.1f, 0.5f, 0.9f}) EXPECT_EQ(path.PointAt(f).z, 3.0f) << f;
}

TEST(CatmullRomPathTest, PointsAlongTheCurveAreSpacedByLengthNotBySegment) {
    // A short first segment and a long second one: halfway is well into the second.
    const CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 10);
    // The path is about 10 long, so halfway is near x 5. Halfway by segment would be the middle
    // point, x 1.
    EXPECT_NEAR(path.PointAt(0.5f).x, 5, 0.3f);
    EXPECT_NEAR(path.PointAt(0.1f).x, 1, 0.3f);
}

TEST(CatmullRomPathTest, DegeneratePathsStandStill) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        int resolution;
        Vector3 expected;
    };
    const Case cases[] = {
        {"no point", {}, 10, {0, 0, 0}},
        {"one point", {{2, 3, 0}}, 10, {2, 3, 0}},
        {"two equal points", {{1, 1, 0}, {1, 1, 0}}, 10, {1, 1, 0}},
        {"a resolution of 0 is one piece", {{0, 0, 0}, {4, 0, 0}}, 0, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        const CatmullRomPath path(c.points, c.resolution);
        ExpectNear(path.PointAt(0.5f), c.expected);
        // A path without length invites a division of 0 by 0, which would show up as NaN.
        EXPECT_FALSE(std::isnan(path.PointAt(0.3f).x)) << c.name;
    }
}

using PathTweenTest = TweenFixture;

TEST_F(PathTweenTest, ATransformFliesFromWhereItStandsAtStartThroughTheWaypointsAndLandsOnTheLast) {
    GameObject& object = NewObject();
    object.GetTransform().SetPosition({5, 5, 1});
    Tween tween = Tweens::Path(object.GetTransform(), {{6, 7, 1}, {4, 9, 1}, {5, 6, 1}}, 1.0f).SetEase(Ease::Linear);
    // Moved after the tween was made and before it starts: the curve begins here.
    object.GetTransform().SetPosition({0, 0, 1});
    // The first frame starts the tween, and that is when it reads its starting position.
    Frames(1);
    RunUntil(0.5f);
    const Vector3 mid = object.GetTransform().Position();
    EXPECT_GT(mid.y, 1.0f);
    // Runs past the duration of 1, so the last waypoint must be held and the tween ended.
    RunUntil(1.2f);
    const Vector3 end = object.GetTransform().Position();
    EXPECT_EQ(end.x, 5.0f);
    EXPECT_EQ(end.y, 6.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(PathTweenTest, APathTweenDiesWithItsObject) {
    GameObject& object = NewObject();
    Tween tween = Tweens::Path(object.GetTransform(), {{1, 1, 0}}, 1.0f);
    Frames(2);
    // The tween is found by the transform it moves, and the call returns how many it ended.
    EXPECT_EQ(Tweens::KillTweensOf(object.GetTransform()), 1);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine
