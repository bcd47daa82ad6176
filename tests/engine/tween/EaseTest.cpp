/*
 * Evaluates easing curves at both ends, outside the range and at chosen points in between. The
 * list of curves drives the checks that hold for each one, and a table of expected values pins
 * down their shapes.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// The end point test loops over this list, so a new curve has to be added here to be covered by
// it.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InQuad,      Ease::OutQuad,      Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,   Ease::InOutCubic,  Ease::InSine,       Ease::OutSine,   Ease::InOutSine,
    Ease::InBack,     Ease::OutBack,     Ease::InOutBack,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,    Ease::InOutBounce,
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact on purpose: sine and power formulas can miss 0 or 1 by a rounding error, and a
        // tween would then stop beside its end value.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Progress outside 0..1 is clamped, so a late frame never overshoots the end.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, MidValuesFollowTheStandardCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In and Out curves mirror each other, Out(t) = 1 - In(1 - t): OutBounce at 0.5 is 0.765625,
    // so InBounce is 0.234375. InOut plays the In curve at half size first, so InOutBounce at 0.25
    // is 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},
        // Back dips below 0 / overshoots 1 by the usual 1.70158 factor.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InOutBack, 0.75f, 1.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InOutElastic, 0.75f, 0.9880306f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " t " << c.t);
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
