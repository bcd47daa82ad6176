/*
 * Draws bottles in three states (upright with four colours, with hidden units, and tilted) and
 * compares the picture's pixels with colours worked out from the liquid's own. A test fills a
 * bottle through the fixture, calls Shoot, then samples world points through At or scans the
 * renderer's rows directly. Seen, Lighter and Darker give the colour a pixel should have behind
 * the glass, and Near allows a small difference. Shoot has to come before any sampling, because
 * the conversion from world to picture uses the width of the last picture drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "BottlePictureFixture.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidLayerMesh.h"

namespace parlor::liquidsort::bottleshot {
namespace {

using engine::Color;
using engine::Rgba8;
using test::kBlue;
using test::kGreen;
using test::kHidden;
using test::kRed;
using test::kYellow;

constexpr Color kBackground{0.1f, 0.1f, 0.15f, 1};
constexpr int kHeight = 400;
constexpr float kCameraSize = 3.2f;
constexpr float kPixelsPerUnit = kHeight / (2 * kCameraSize);  // 62.5
// The glass's faint body lies over the liquid.
constexpr float kGlassAlpha = 0.18f;

// Blends white glass over the colour and rounds to bytes. For kRed the red channel gives 0.18 +
// 0.82 * 0.9 = 0.918, so 234, and the green gives 0.344, so 88.
Rgba8 Seen(Color c) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround((kGlassAlpha + (1 - kGlassAlpha) * v) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}
// Uses the mesh's own constant, so the expected shade follows when that constant is tuned.
Color Lighter(Color c) {
    const float t = LiquidLayerMesh::EllipseLightening;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1};
}
Color Darker(Color c) {
    const float t = 1 - LiquidLayerMesh::SeamDarkening;
    return {c.r * t, c.g * t, c.b * t, 1};
}
// Sums the differences of three channels, from 0 to 765, and leaves alpha out.
int Distance(Rgba8 p, Rgba8 q) { return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b); }
bool Near(Rgba8 p, Rgba8 q) { return Distance(p, q) <= 12; }

// Fixture bottles, one picture each.
class BottleScreenshotTest : public test::BottlePictureTest {
protected:
    BottleScreenshotTest() : BottlePictureTest(kCameraSize, kHeight, kBackground) {}

    const engine::SoftwareRenderer& Shoot(int width, const std::string& name) {
        // Layers push their values to the mesh during a frame, so a dirty layer would be drawn out
        // of date without this tick.
        Tick();
        return Render(width, "bottle_" + name);
    }
};

TEST_F(BottleScreenshotTest, ARestingBottleShowsFourFlatQuarterBandsFromTheBottom) {
    const std::vector<Color> units = {kRed, kBlue, kGreen, kYellow};
    BottleController& bottle = MakeBottle(units, {0, -0.9f, 0});
    Shoot(300, "at_rest");
    // The glass is 3.5 units tall and centred on its object, so its bottom is at -2.4. A quarter
    // is 0.875 units, or about 54.7 pixels.
    const float bottom = -0.9f - 1.5f, unit = 3.5f / 4;

    // Down the middle: every row belongs to one band by its hue (body, seam or ellipse shade).
    std::vector<int> rows(units.size(), 0);
    // Picture rows grow downwards, so this runs from the surface to the bottom. One row is left
    // out at each end, where rounding could pick a pixel outside the liquid.
    for (int y = Py(bottom + 4 * unit) + 1; y <= Py(bottom) - 1; ++y) {
        Rgba8 p = renderer.Pixel(150, y);
        // The start value exceeds the largest possible distance, 765, so the first shade compared
        // always replaces it and best is a valid index below.
        int best = -1, bestDistance = 1 << 30;
        for (size_t i = 0; i < units.size(); ++i)
            for (Color shade : {units[i], Darker(units[i]), Lighter(units[i])})
                if (Distance(p, Seen(shade)) < bestDistance) {
                    bestDistance = Distance(p, Seen(shade));
                    best = static_cast<int>(i);
                }
        ASSERT_LE(bestDistance, 12) << "row " << y << " is liquid";
        ++rows[best];
    }
    for (size_t i = 0; i < units.size(); ++i) EXPECT_NEAR(rows[i], unit * kPixelsPerUnit, 2.5) << "band " << i << " is a quarter";

    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(i);
        // Sampling at 0.4 of the band stays clear of the seam and the ellipse, which lie near its
        // upper edge.
        const float middle = bottom + unit * (static_cast<float>(i) + 0.4f);
        // Flat: the band's colour runs straight across the glass.
        for (float x : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) EXPECT_TRUE(Near(At(x, middle), Seen(units[i]))) << "at x " << x;
    }
    EXPECT_TRUE(Near(At(0, bottom + unit - 0.02f), Seen(Darker(kRed)))) << "a seam where the colour changes";
    EXPECT_TRUE(Near(At(0, bottom + 4 * unit - 0.1f), Seen(Lighter(kYellow)))) << "the lighter ellipse on the top";
    EXPECT_FALSE(Near(At(0, bottom + 3 * unit - 0.1f), Seen(Lighter(kGreen)))) << "no ellipse below the top";
    // The plain background, 0.1 * 255 rounded to 26, without the glass's white mixed in.
    EXPECT_TRUE(Near(At(0, bottom - 0.3f), {26, 26, 38, 255})) << "the background under the glass";
    EXPECT_EQ(bottle.VisibleTopIndex(), 3);
}

TEST_F(BottleScreenshotTest, HiddenUnitsShowTheHiddenColourWithTheirMarkers) {
    BottleController& bottle = MakeBottle({0, -0.9f, 0});
    bottle.AddLiquid(kHidden, true, 2);
    bottle.AddLiquid(kRed, false, 1);
    Shoot(300, "hidden");
    const float bottom = -0.9f - 1.5f, unit = 3.5f / 4;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const float middle = bottom + unit * (static_cast<float>(i) + 0.5f);
        const Rgba8 marker = At(0, middle);
        // The hidden grey comes out between 130 and 140 behind the glass, so the band's own colour
        // could not pass this limit.
        EXPECT_GT(std::min({marker.r, marker.g, marker.b}), 220) << "the white marker in the middle of its band";
        EXPECT_TRUE(Near(At(-0.7f, middle), Seen(kHidden)));
        EXPECT_TRUE(Near(At(0.7f, middle), Seen(kHidden)));
    }
    EXPECT_TRUE(Near(At(0.7f, bottom + 2.4f * unit), Seen(kRed)));
    const float surface = bottom + 3 * unit;
    EXPECT_TRUE(Near(At(0, surface + 0.1f), Seen(Lighter(kRed)))) << "the ellipse over the surface";
    EXPECT_TRUE(Near(At(0, surface + 0.45f), Seen(kBackground))) << "empty glass above it";
}

TEST_F(BottleScreenshotTest, ATiltedBottleKeepsALevelSurface) {
    BottleController& bottle = MakeBottle({kBlue, kBlue}, {0, -0.5f, 0}, 57);
    Shoot(400, "tilted");
    EXPECT_FALSE(bottle.waveController->IsActive()) << "standing still";

    // The lighter ellipse lies along the surface: its middle row is the same in every column.
    const Rgba8 lighter = Seen(Lighter(kBlue));
    std::vector<float> middles;
    for (int x = 0; x < 400; x += 4) {
        int top = -1, bottomRow = -1;
        for (int y = 0; y < kHeight; ++y) {
            if (!Near(renderer.Pixel(x, y), lighter)) continue;
            if (top < 0) top = y;
            bottomRow = y;
        }
        // Columns that only touch the end of the ellipse hold a few matching rows and would give
        // an unsteady middle, so thin runs are dropped.
        if (top >= 0 && bottomRow - top >= 6) middles.push_back((top + bottomRow) / 2.0f);
    }
    ASSERT_GE(middles.size(), 10u) << "the ellipse spans the tilted surface";
    const auto [lo, hi] = std::minmax_element(middles.begin(), middles.end());
    EXPECT_LE(*hi - *lo, 2.0f) << "level, not turned with the glass";

    // Liquid below that line and none above it inside the glass, down the bottle's axis.
    const float level = middles[middles.size() / 2];
    int below = 0, above = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < 400; ++x) {
            // Only the plain body colour is counted; the ellipse's lighter pixels straddle the
            // level and would land on both sides.
            if (!Near(renderer.Pixel(x, y), Seen(kBlue))) continue;
            (y > level ? below : above)++;
        }
    EXPECT_GT(below, 1000);
    EXPECT_EQ(above, 0);
}

}  // namespace
}  // namespace parlor::liquidsort::bottleshot
