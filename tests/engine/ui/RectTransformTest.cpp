/*
 * Checks how rectangles follow their parents: size and corners from anchors, pivot and offsets,
 * scaling by the canvas, the world matrix of nested chains, reparenting, and the signal sent when
 * a size changes. Most geometry is set in canvas units with y up and then read back as window
 * pixels with y down, so the expected corners include that flip. The tests use a scene whose
 * canvas matches the window, or one with a scaler that fits a 1080 x 1920 reference to it. Layout
 * values are compared within a small tolerance, while matrices must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using test::UiTestScene;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// World corners are window pixels (y down); corner 0 is the lower left, corner 2 the upper right.
TEST(RectTransformTest, RectanglesFollowAnchorsPivotAndSize) {
    // The size is the anchor span times the parent's size, plus the size delta. The pivot lands at
    // the matching point of the anchor span, moved by the position. For "stretch with margins" the
    // width is 1080 - 40 = 1040 and the centre x is 540 - 10 = 530, so the edges are at 10 and
    // 1050. Vertically the height is 1920 - 60 = 1860 around 950 from the bottom, which gives
    // window y 40 to 1900.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vector2 size;               // expected rect size, canvas units
        Vector2 lowerLeft, upperRight;  // expected window pixels
    };
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {200, 100}, {440, 1010}, {640, 910}},
        {"centre moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100}, {200, 100}, {540, 960}, {740, 860}},
        {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}, {1040, 1860}, {10, 1900}, {1050, 40}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {100, 50}, {970, 60}, {1070, 10}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {10, 10}, {5, 1915}, {15, 1905}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {1080, 200}, {0, 200}, {1080, 0}},
    };
    for (const Case& c : cases) {
        // The window is as large as the canvas here, so one canvas unit is one pixel and only the
        // direction of y differs.
        UiTestScene ui;
        GameObject* o = ui.Rect(ui.canvasObject, c.name, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
        RectTransform* rt = o->EnsureRectTransform();
        ExpectNear(rt->Size(), c.size, c.name);
        auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.lowerLeft, c.name);
        ExpectNear(corners[2], c.upperRight, c.name);
    }
}

TEST(RectTransformTest, NestedUnderScaledCanvas) {
    // A 540 x 960 window against the 1080 x 1920 reference scales the canvas by one half.
    UiTestScene ui({540, 960}, true);
    EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), 0.5f);
    // The canvas keeps its size in reference units. The scale enters when corners are turned into
    // window pixels.
    ExpectNear(ui.canvas->Size(), {1080, 1920}, "canvas size");
    GameObject* panel = ui.Box(ui.canvasObject, "Panel", {0, 0}, {400, 400});
    // The anchors span half the panel's width and its full height, and a zero size delta adds
    // nothing, so the size is 200 x 400 units.
    GameObject* left = ui.Rect(panel, "LeftHalf", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    RectTransform* rt = left->EnsureRectTransform();
    ExpectNear(rt->Size(), {200, 400}, "size");
    auto corners = rt->GetWorldCorners();
    // On screen the panel is 200 x 200 pixels around (270, 480), so it covers x 170 to 370 and y
    // 380 to 580. Its left half ends at x 270.
    ExpectNear(corners[0], {170, 580}, "lower left");
    ExpectNear(corners[2], {270, 380}, "upper right");
    EXPECT_TRUE(rt->ContainsScreenPoint({200, 480}));
    // x 280 is still inside the panel but 10 pixels past the left half, so the test is against
    // this rectangle and not its parent's.
    EXPECT_FALSE(rt->ContainsScreenPoint({280, 480}));
}

// A match of 0 takes the width ratio and 1 the height ratio. Between them the blend is geometric:
// at 2160 x 1920 the ratios are 2 and 1, and a match of 0.5 gives the square root of 2 rather than
// the average of 1.5.
TEST(CanvasScalerTest, ScaleFollowsTheMatchFactor) {
    struct Case {
        Vector2 window;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1},       {{540, 1920}, 0, 0.5f},  {{540, 1920}, 1, 1},
        {{1440, 3120}, 0, 1.3333f}, {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        UiTestScene ui(c.window, true);
        // The match changes after the scene is built, and the scale is read without a draw in
        // between, so the new value must take effect at once.
        ui.canvasObject->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-3f) << c.window.x << "x" << c.window.y << " match " << c.match;
    }
}

// The matrix walked up a chain of rectangles, each ancestor's position worked out again from
// its own parent's rectangle: what a rectangle's world matrix must equal, bit for bit.
Matrix2D RectTransformWalkedUp(const Transform& t) {
    // The product grows from the leaf upwards with each parent on the left. Rounding makes
    // floating-point products depend on their grouping, so a world matrix multiplied from the root
    // down could differ in the last bits.
    Matrix2D m = t.LocalMatrix();
    for (const Transform* p = t.Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

// Chains of stretched, anchored, turned and scaled rectangles, short and deeper than the chain
// worked out at once, one through a plain object: the world matrix is the walk's, exactly.
TEST(RectTransformTest, AWorldMatrixIsTheWalkUpTheChainExactly) {
    struct Case {
        const char* name;
        int depth;
        int plainAt;  // a plain object at this depth (-1: none)
    };
    for (const Case& c : {Case{"a few", 5, -1}, Case{"deep", 40, -1}, Case{"through a plain object", 8, 3}}) {
        UiTestScene ui({540, 960}, true);
        GameObject* parent = ui.canvasObject;
        for (int i = 0; i < c.depth; ++i) {
            // Anchors, positions and scales vary with the depth, so leaving out or swapping levels
            // would change the result.
            const float f = static_cast<float>(i);
            // A plain object has no rectangle, so the next level has to work out its position
            // without a parent's rectangle. The rest of the loop body sets up rectangles and is
            // skipped.
            if (i == c.plainAt) {
                parent = parent->CreateChild("Plain");
                parent->GetTransform().SetLocalPosition({3.5f, -2.25f, 0});
                parent->GetTransform().SetLocalRotation(12);
                continue;
            }
            parent = ui.Rect(parent, "Level" + std::to_string(i), {0.1f + 0.01f * f, 0.2f}, {0.9f, 0.7f + 0.005f * f}, {0.3f, 0.6f},
                             {1.7f * f, -0.9f * f}, {-3.3f, 5.1f});
            RectTransform* rt = parent->EnsureRectTransform();
            // Levels 3, 6, 9 and so on are turned, level 3 by 22.5, and those between are not, so
            // the chain mixes both kinds. The uneven scale of x and y makes the order of the
            // factors matter as well.
            rt->SetLocalRotation(i % 3 == 0 ? 7.5f * f : 0);
            rt->SetLocalScale({1.0f + 0.01f * f, 0.97f, 1});
        }
        const Transform& leaf = parent->GetTransform();
        const Matrix2D expected = RectTransformWalkedUp(leaf), actual = leaf.LocalToWorldMatrix();
        // Exact comparison is intended here; a tolerance would hide a different order of
        // multiplication.
        EXPECT_EQ(actual.a, expected.a) << c.name;
        EXPECT_EQ(actual.b, expected.b) << c.name;
        EXPECT_EQ(actual.c, expected.c) << c.name;
        EXPECT_EQ(actual.d, expected.d) << c.name;
        EXPECT_EQ(actual.tx, expected.tx) << c.name;
        EXPECT_EQ(actual.ty, expected.ty) << c.name;
        EXPECT_EQ(actual.tz, expected.tz) << c.name;
    }
}

TEST(RectTransformTest, OffsetsMoveTheEdges) {
    UiTestScene ui;
    RectTransform* rt = ui.Rect(ui.canvasObject, "Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->EnsureRectTransform();
    // The minimum offset moves the left and bottom edges, the maximum offset the right and top
    // ones. Both are read back after the second call, so setting one must leave the other in
    // place.
    rt->SetOffsetMin({0, 75});
    rt->SetOffsetMax({0, -90});
    ExpectNear(rt->OffsetMin(), {0, 75}, "offsetMin");
    ExpectNear(rt->OffsetMax(), {0, -90}, "offsetMax");
    // The margins of 75 and 90 take 165 off the height; the width keeps the full 1080.
    ExpectNear(rt->Size(), {1080, 1920 - 165}, "size");
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].y, 1920 - 75, 1e-3f);  // bottom inset
    EXPECT_NEAR(corners[2].y, 90, 1e-3f);         // top inset
}

TEST(RectTransformTest, InsetFromParentEdge) {
    UiTestScene ui;
    RectTransform* rt = ui.Box(ui.canvasObject, "Item", {0, 0}, {10, 10})->EnsureRectTransform();
    // One call fixes one axis. The second must leave the left edge and width from the first alone,
    // which the corners show: x runs from 20 to 20 + 100, and y from 30 to 30 + 50.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 50);
    auto corners = rt->GetWorldCorners();
    ExpectNear(corners[1], {20, 30}, "upper left");
    ExpectNear(corners[3], {120, 80}, "lower right");
}

TEST(RectTransformTest, ReparentingKeepsOrResetsTheScreenPosition) {
    UiTestScene ui;
    GameObject* a = ui.Box(ui.canvasObject, "A", {-200, 0}, {300, 300});
    GameObject* b = ui.Box(ui.canvasObject, "B", {200, 100}, {300, 300});
    // The double scale shows that keeping the world position has to undo the new parent's scale as
    // well as its offset.
    b->EnsureRectTransform()->SetLocalScale({2, 2, 1});
    GameObject* item = ui.Box(a, "Item", {10, 20}, {50, 50});
    Vector2 before = item->EnsureRectTransform()->GetWorldCorners()[0];

    // The item is at (-190, 20) on the canvas, which is (-390, -80) from B's centre. Divided by
    // B's scale of 2 this is (-195, -40), and the item's own scale becomes 0.5 so that it looks
    // the same.
    item->SetParent(b, true);
    ExpectNear(item->EnsureRectTransform()->GetWorldCorners()[0], before, "world position stays");
    EXPECT_NEAR(item->EnsureRectTransform()->LocalScale().x, 0.5f, 1e-4f);

    // Without keeping the world position, the values found under B are carried over unchanged, so
    // the item moves on screen.
    item->SetParent(a, false);
    ExpectNear(item->EnsureRectTransform()->AnchoredPosition(), {-195, -40}, "local values kept");
}

TEST(RectTransformTest, SizeChangedFiresWhenTheWindowResizes) {
    UiTestScene ui;
    RectTransform* rt = ui.Rect(ui.canvasObject, "Full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->EnsureRectTransform();
    std::vector<Vector2> sizes;
    Connection c = rt->SizeChanged().Connect([&](Vector2 s) { sizes.push_back(s); });
    ui.Draw();
    ui.Draw();
    // Draws that leave the size alone send nothing, not even the first one after connecting.
    EXPECT_TRUE(sizes.empty());
    // The new window size takes effect at the next draw. The stretched rectangle follows the
    // canvas and reports its new size once.
    ui.window = {1000, 1500};
    ui.Draw();
    ASSERT_EQ(sizes.size(), 1u);
    ExpectNear(sizes[0], {1000, 1500}, "new size");
}

TEST(RectTransformTest, EnsureRectTransformKeepsPoseAndIsIdempotent) {
    UiTestScene ui;
    GameObject* o = ui.canvasObject->CreateChild("Plain");
    o->GetTransform().SetLocalPosition({30, 40, 2});
    o->GetTransform().SetLocalRotation(15);
    // The plain transform gives way to a rectangle that carries over position, depth and rotation.
    // A second call returns the same one.
    RectTransform* rt = o->EnsureRectTransform();
    EXPECT_EQ(rt, o->EnsureRectTransform());
    EXPECT_EQ(rt, &o->GetTransform());
    EXPECT_EQ(rt, o->GetComponent<Transform>());
    ExpectNear(rt->LocalPosition().XY(), {30, 40}, "position");
    EXPECT_FLOAT_EQ(rt->LocalPosition().z, 2);
    EXPECT_FLOAT_EQ(rt->LocalRotation(), 15);
    // The rectangle is itself a transform and the single one left on the object, so looking up
    // either type leads to the same component.
    EXPECT_EQ(o->GetComponents<Transform>().size(), 1u);
}

}  // namespace
}  // namespace engine
