/*
 * Checks the geometry built for one layer of liquid in a rectangular glass that may be turned. The
 * tests take a set of values from Layer, change what they need, build the mesh and measure its
 * triangles, either in the glass's own axes or turned into the world with ToWorld. They hold the
 * mesh to a few rules: the body's area matches the fill at the tested angles, the still surface is
 * level in the world, vertices stay inside the glass, and values that cannot be drawn leave the
 * mesh empty. The ellipse and the seam are extra triangles over the body and do not count towards
 * its area.
 */
#include "Game/Minigames/LiquidSort/Bottle/LiquidLayerMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace parlor::liquidsort::layermesh {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float kPi = 3.14159265358979f;
// The glass is centred on the origin, so x runs from -1.035 to 1.035 and y from -1.75 to 1.75; its
// full area is 7.245.
constexpr float kWidth = 2.07f, kHeight = 3.5f;
constexpr Color kLiquid{0.2f, 0.4f, 0.9f, 1};

// Leaves the wave's offset and phase, its smallest rotation scale and the two flags at their
// defaults; a test that needs a wave, an ellipse or a seam sets those itself.
LiquidLayerMesh::Values Layer(float fill, float angle) {
    LiquidLayerMesh::Values v;
    v.fillAmount = fill;
    v.spriteWidth = kWidth;
    v.spriteHeight = kHeight;
    v.color = kLiquid;
    v.curveDepth = 0.07f;
    v.rotationAngle = angle;
    v.waveFrequency = 3.14159f;
    v.waveFrequency2 = 7.85398f;
    v.waveAmplitudeRatio = 0.3f;
    return v;
}

// Takes a position in the index list, not a triangle number, so callers step by three. The area is
// half the cross product of two edges, made positive so that the winding does not matter: (0,0),
// (2,0), (0,3) gives |2 * 3| / 2 = 3.
float TriangleArea(const LiquidLayerMesh& mesh, size_t first) {
    const auto& p = mesh.Vertices();
    const auto& i = mesh.Indices();
    Vector2 a = p[i[first]], b = p[i[first + 1]], c = p[i[first + 2]];
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// The body's indices come first in the list; stopping at BodyIndexCount leaves out the ellipse and
// the seam, which would count the same area twice.
float BodyArea(const LiquidLayerMesh& mesh) {
    float area = 0;
    for (size_t t = 0; t < mesh.BodyIndexCount(); t += 3) area += TriangleArea(mesh, t);
    return area;
}

// A local point as the world sees it in a bottle turned by `degrees`.
Vector2 ToWorld(Vector2 p, float degrees) {
    float r = degrees * kPi / 180;
    return {std::cos(r) * p.x - std::sin(r) * p.y, std::sin(r) * p.x + std::cos(r) * p.y};
}

TEST(LiquidLayerMeshTest, TheLiquidKeepsItsAreaAtEveryAngleUpTo117Degrees) {
    // One mesh is reused for the whole sweep, so triangles left over from an earlier Build would
    // show up as extra area.
    LiquidLayerMesh mesh;
    for (float fill : {0.02f, 0.25f, 0.5f, 0.75f, 0.97f, 1.0f}) {
        for (float angle = -117; angle <= 117; angle += 9) {
            SCOPED_TRACE("fill " + std::to_string(fill) + " at " + std::to_string(angle) + " degrees");
            mesh.Build(Layer(fill, angle));
            // The tolerance is a thousandth of the glass: at fill 0.5 the area must be 3.6225,
            // give or take about 0.007.
            EXPECT_NEAR(BodyArea(mesh), fill * kWidth * kHeight, 1e-3f * kWidth * kHeight);
        }
    }
}

TEST(LiquidLayerMeshTest, TheSurfaceStaysLevelInTheWorld) {
    LiquidLayerMesh mesh;
    for (float angle : {0.0f, 30.0f, 57.0f, 82.0f, 117.0f, -45.0f, -117.0f}) {
        SCOPED_TRACE(std::to_string(angle) + " degrees");
        mesh.Build(Layer(0.5f, angle));
        // First finds the highest world height, then how far the points at that height spread. A
        // surface tilted in the world would have a single highest corner and a spread of about
        // zero.
        float top = std::numeric_limits<float>::lowest();
        for (Vector2 p : mesh.Vertices()) top = std::max(top, ToWorld(p, angle).y);
        // The highest points form a horizontal chord from wall to wall, not a corner.
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (Vector2 p : mesh.Vertices()) {
            Vector2 w = ToWorld(p, angle);
            if (w.y < top - 1e-4f) continue;
            left = std::min(left, w.x);
            right = std::max(right, w.x);
        }
        EXPECT_GT(right - left, 0.5f * kWidth);
        // Half the glass stands above the surface's height in the world, half below.
        EXPECT_NEAR(LiquidLayerMesh::SurfaceLevel(0.5f, kWidth, kHeight, angle), 0.0f, 1e-5f);
    }
}

TEST(LiquidLayerMeshTest, UprightTheSurfaceStandsAtTheFillHeight) {
    for (float fill : {0.25f, 0.5f, 0.75f}) {
        // At fill 0.25 the upright surface stands at -1.75 + 0.875 = -0.875. Turned by 90 degrees
        // the glass is only 2.07 tall, so the level is -1.035 + 0.5175 = -0.5175. A full turn must
        // give the upright result again.
        EXPECT_NEAR(LiquidLayerMesh::SurfaceLevel(fill, kWidth, kHeight, 0), -kHeight / 2 + fill * kHeight, 1e-5f);
        EXPECT_NEAR(LiquidLayerMesh::SurfaceLevel(fill, kWidth, kHeight, 90), -kWidth / 2 + fill * kWidth, 1e-5f) << "lying down";
        EXPECT_NEAR(LiquidLayerMesh::SurfaceLevel(fill, kWidth, kHeight, 360), -kHeight / 2 + fill * kHeight, 1e-5f);
    }
}

TEST(LiquidLayerMeshTest, NoValueOrTriangleIsBroken) {
    LiquidLayerMesh mesh;
    // The ends are the hard cases: a fill of 0.0005 is a sliver, and 1.4 is more than the glass
    // holds and must still stay inside it.
    for (float fill : {0.0005f, 0.25f, 0.6f, 1.0f, 1.4f}) {
        // At 1e-4 degrees the surface is almost parallel to the bottom, and at 90, 180 and 270 it
        // is parallel to a wall; cutting there easily yields triangles of no area or divisions by
        // nearly zero.
        for (float angle : {0.0f, 1e-4f, 45.0f, 90.0f, 117.0f, 180.0f, 270.0f, 333.0f}) {
            for (float wave : {0.0f, 0.1f}) {
                for (bool ellipse : {false, true}) {
                    SCOPED_TRACE("fill " + std::to_string(fill) + ", " + std::to_string(angle) + " degrees, wave " + std::to_string(wave) +
                                 (ellipse ? ", top" : ""));
                    LiquidLayerMesh::Values v = Layer(fill, angle);
                    v.waveOffset = wave;
                    v.wavePhase = 2.1f;
                    v.showEllipse = ellipse;
                    mesh.Build(v);
                    // A trough may leave a puddle in a corner dry; anything more draws.
                    if (fill >= 0.25f) {
                        ASSERT_FALSE(mesh.Indices().empty());
                    }
                    ASSERT_EQ(mesh.Indices().size() % 3, 0u);
                    ASSERT_EQ(mesh.Colors().size(), mesh.Vertices().size());
                    for (Vector2 p : mesh.Vertices()) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                    // Indices are checked before areas, because TriangleArea reads vertices
                    // without a bounds check; a failed ASSERT ends the test before that happens.
                    for (uint32_t i : mesh.Indices()) ASSERT_LT(i, mesh.Vertices().size());
                    // Thin triangles are refused relative to the glass's area, so the limit would
                    // scale with its size.
                    for (size_t t = 0; t < mesh.Indices().size(); t += 3) ASSERT_GT(TriangleArea(mesh, t), 1e-7f * kWidth * kHeight);
                    // Clipped to the glass.
                    for (Vector2 p : mesh.Vertices()) {
                        ASSERT_LE(std::abs(p.x), kWidth / 2 + 1e-4f);
                        ASSERT_LE(std::abs(p.y), kHeight / 2 + 1e-4f);
                    }
                }
            }
        }
    }
}

TEST(LiquidLayerMeshTest, WavesBendTheSurfaceAndKeepTheAreaClose) {
    LiquidLayerMesh mesh;
    for (float angle : {0.0f, 40.0f, 100.0f}) {
        SCOPED_TRACE(std::to_string(angle) + " degrees");
        LiquidLayerMesh::Values v = Layer(0.5f, angle);
        v.waveOffset = 0.1f;
        v.wavePhase = 0.7f;
        mesh.Build(v);
        // Ten times looser than for a still surface, as crests and troughs only roughly cancel
        // out.
        EXPECT_NEAR(BodyArea(mesh), 0.5f * kWidth * kHeight, 0.01f * kWidth * kHeight);
        float top = std::numeric_limits<float>::lowest();
        for (Vector2 p : mesh.Vertices()) top = std::max(top, ToWorld(p, angle).y);
        const float level = LiquidLayerMesh::SurfaceLevel(0.5f, kWidth, kHeight, angle);
        // The crest must reach at least half of the offset of 0.1 over the still level.
        EXPECT_GT(top, level + 0.05f) << "a crest rises over the still level";
    }
    LiquidLayerMesh::Values still = Layer(0.5f, 0);
    still.waveOffset = 0.1f;
    // This is the share of the wave left when the glass stands upright. The loop above expects a
    // crest at 0 degrees with the default, so zero here is what flattens it. At fill 0.5 the flat
    // surface is at height 0.
    still.waveMinRotationScale = 0;
    mesh.Build(still);
    float top = std::numeric_limits<float>::lowest();
    for (Vector2 p : mesh.Vertices()) top = std::max(top, p.y);
    EXPECT_NEAR(top, 0.0f, 1e-4f) << "with no share of the wave upright, the upright surface stays flat";
}

TEST(LiquidLayerMeshTest, TheEllipseMarksTheTopAndTheSeamOnlyAColourChange) {
    const Color lighter{0.2f + 0.8f * LiquidLayerMesh::EllipseLightening, 0.4f + 0.6f * LiquidLayerMesh::EllipseLightening,
                        0.9f + 0.1f * LiquidLayerMesh::EllipseLightening, 1};
    // The multiplication may scale alpha too, which does no harm because near compares only red,
    // green and blue.
    const Color darker = Color{0.2f, 0.4f, 0.9f, 1} * (1 - LiquidLayerMesh::SeamDarkening);
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-4f; };
    // The ellipse follows showEllipse alone. A seam needs all of three things: no ellipse, another
    // colour above, and a fill below 1.
    const struct {
        bool showEllipse, sameColorAbove;
        float fill;
        bool ellipse, seam;
    } cases[] = {
        {true, false, 0.5f, true, false},   // the visible top
        {false, false, 0.5f, false, true},  // under another colour
        {false, true, 0.5f, false, false},  // under the same colour
        {true, true, 0.5f, true, false},
        {false, false, 1.0f, false, false},  // a full band has nothing above it to part from
    };
    LiquidLayerMesh mesh;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.showEllipse ? "top" : "not top") + (c.sameColorAbove ? ", same colour above" : "") + ", fill " +
                     std::to_string(c.fill));
        LiquidLayerMesh::Values v = Layer(c.fill, 0);
        v.showEllipse = c.showEllipse;
        v.sameColorAbove = c.sameColorAbove;
        mesh.Build(v);
        bool hasEllipse = false, hasSeam = false;
        // Finding one vertex of the shade is enough, since body vertices keep the plain liquid
        // colour.
        for (Color col : mesh.Colors()) {
            hasEllipse |= near(col, lighter);
            hasSeam |= near(col, darker);
        }
        EXPECT_EQ(hasEllipse, c.ellipse);
        EXPECT_EQ(hasSeam, c.seam);
        EXPECT_NEAR(BodyArea(mesh), std::min(c.fill, 1.0f) * kWidth * kHeight, 1e-3f) << "the ellipse and the seam lie over the body";
    }
}

TEST(LiquidLayerMeshTest, ValuesThatCannotDrawGiveNoMesh) {
    // NaN makes every ordered comparison false, so a plain test for fill <= 0 would let it
    // through, and the sine of an infinite angle is NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        float fill, width, height, angle;
    } cases[] = {
        {"no fill", 0, kWidth, kHeight, 0},       {"below empty", -0.5f, kWidth, kHeight, 0}, {"no width", 0.5f, 0, kHeight, 0},
        {"no height", 0.5f, kWidth, -1, 0},      {"fill not a number", nan, kWidth, kHeight, 0},
        {"endless angle", 0.5f, kWidth, kHeight, inf},
    };
    LiquidLayerMesh mesh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LiquidLayerMesh::Values v = Layer(c.fill, c.angle);
        v.spriteWidth = c.width;
        v.spriteHeight = c.height;
        mesh.Build(v);
        EXPECT_TRUE(mesh.Vertices().empty());
        EXPECT_TRUE(mesh.Indices().empty());
    }
}

}  // namespace
}  // namespace parlor::liquidsort::layermesh
