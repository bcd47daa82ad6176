#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurveTest, FlatKeysAreMetExactlyAndHeldOutsideTheRange) {
    const AnimationCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}, {0.4f, 1.3f, 0, 0}, {0.7f, 0.9f, 0, 0}});  // sorted on construction
    struct Case {
        float time, value;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.4f, 1.3f}, Case{0.7f, 0.9f}, Case{1, 1}, Case{2, 1}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
    // Flat tangents make every key a turning point: the curve peaks at 0.4 and dips at 0.7.
    EXPECT_LT(curve.Evaluate(0.38f), 1.3f);
    EXPECT_LT(curve.Evaluate(0.42f), 1.3f);
    EXPECT_GT(curve.Evaluate(0.68f), 0.9f);
    EXPECT_GT(curve.Evaluate(0.72f), 0.9f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 0.65f);  // half way between flat keys: the mean
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
    const AnimationCurve line({{0, 0, 1, 1}, {2, 2, 1, 1}});
    for (float t : {0.25f, 1.0f, 1.5f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve({{0.5f, 3, 0, 0}}).Evaluate(7), 3);
}

}  // namespace
}  // namespace engine
