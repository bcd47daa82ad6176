/*
 * Checks how a signed offset changes a colour: positive offsets take saturation away, negative
 * ones lower the value, and alpha passes through.
 */
#include "Extensions/ColorExtensions.h"

#include <gtest/gtest.h>

namespace parlor {
namespace {

// Red, green and blue get a small tolerance for rounding in the colour arithmetic; alpha is
// compared more tightly.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorExtensionsTest, OffsetsLightenBySaturationAndDarkenByValue) {
    const engine::Color orange{0.9f, 0.5f, 0.1f, 0.4f};
    struct Case {
        const char* name;
        engine::Color color;
        float offset;
        engine::Color expected;
    };
    // Red at +0.5 keeps value 1 and drops to saturation 0.5, which lifts green and blue to 0.5. At
    // -0.25 its value falls from 1 to 0.75.
    const Case cases[] = {
        {"zero keeps the colour", orange, 0, orange},
        {"full lightening gives the grey of its value", orange, 1, {0.9f, 0.9f, 0.9f, 0.4f}},
        {"half lightening", {1, 0, 0, 1}, 0.5f, {1, 0.5f, 0.5f, 1}},
        {"darkening lowers the value", {1, 0, 0, 1}, -0.25f, {0.75f, 0, 0, 1}},
        {"darkening stops at black", {0.2f, 0.4f, 0.1f, 1}, -2, {0, 0, 0, 1}},
        {"bright colours are not clamped", {2, 1, 1, 1}, 0, {2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectColor(ColorExtensions::AdjustBrightness(c.color, c.offset), c.expected);
    }
}

}  // namespace
}  // namespace parlor
