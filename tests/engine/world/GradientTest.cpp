/*
 * Samples a gradient whose colour and alpha keys have separate times, before, on, between and
 * after those keys.
 */
#include <gtest/gtest.h>

#include "engine/world/Gradient.h"

namespace {

using engine::Color;
using engine::Gradient;

TEST(GradientTest, ColourAndAlphaKeysInterpolateApartAndHoldBeyondTheirEnds) {
    Gradient none;
    EXPECT_EQ(none.Evaluate(0.3f), Color::White()) << "no keys: opaque white";

    Gradient g;
    // Given out of order on purpose.
    g.SetKeys({{Color{0, 0, 1, 1}, 1}, {Color{1, 0, 0, 1}, 0}}, {{1, 0.2f}, {0, 1}, {0, 0}});
    struct Case {
        float t;
        Color expected;
    };
    // Alpha peaks at 0.2 while the colour runs straight from 0 to 1. At 0.6 the colour is 60%
    // blue, and alpha has fallen (0.6 - 0.2) / 0.8 = half way from 1 to 0.
    for (Case c : {Case{-1, {1, 0, 0, 0}}, Case{0, {1, 0, 0, 0}}, Case{0.1f, {0.9f, 0, 0.1f, 0.5f}}, Case{0.2f, {0.8f, 0, 0.2f, 1}},
                   Case{0.6f, {0.4f, 0, 0.6f, 0.5f}}, Case{1, {0, 0, 1, 0}}, Case{2, {0, 0, 1, 0}}}) {
        SCOPED_TRACE(c.t);
        const Color got = g.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
}

}  // namespace
