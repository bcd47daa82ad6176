/*
 * Renders hand-built draw lists and checks the picture pixel by pixel. A test fills the fixture's
 * list, calls Render and then reads pixels back, so a list changed after a render must be rendered
 * again before its effect can be read. The sprite library and the text service are shared between
 * tests, while the list and the renderer are new for each one. Coordinates grow to the right and
 * downwards, and a rectangle is given by its left, top, right and bottom edges, with the right and
 * bottom ones excluded.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Console.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "support/DrawItems.h"

namespace {

using namespace engine;
using parlor::test::AxisQuad;
using parlor::test::PopClipItem;
using parlor::test::PushClipItem;

const Color Black{0, 0, 0, 1};
const Color Blue{0, 0, 1, 1};
const Color Red{1, 0, 0, 1};

// Compares channel by channel, because blending and filtering may round differently by a step or
// two. The checks don't stop the test, so one failure can show every channel that is off.
void ExpectNear(Rgba8 actual, Rgba8 expected, int tolerance, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << where;
}

class SoftwareRendererTest : public ::testing::Test {
protected:
    // With no output size set, one list unit is one pixel. The opaque black background makes an
    // untouched pixel read 0, 0, 0, 255.
    SoftwareRendererTest() {
        list.width = 100;
        list.height = 100;
        list.clearColor = Black;
    }
    // Renders the whole list again on each call, so tests that read many pixels call Render once
    // and use Pixel directly.
    Rgba8 Draw(int x, int y) {
        renderer.Render(list);
        return renderer.Pixel(x, y);
    }

    // Built on first use and kept until the process ends, so the tests share one library instead
    // of each making its own.
    static SpriteLibrary& Sprites() {
        static SpriteLibrary sprites;
        return sprites;
    }
    static TextService& Text() {
        static TextService text;
        return text;
    }
    SoftwareRenderer renderer{Sprites(), Text()};
    DrawList list;
};

TEST_F(SoftwareRendererTest, FilledQuadCoversExactlyItsPixels) {
    list.Add(AxisQuad(10, 20, 30, 40, Red));
    renderer.Render(list);
    EXPECT_EQ(renderer.OutputWidth(), 100);
    EXPECT_EQ(renderer.OutputHeight(), 100);
    struct Case {
        int x, y;
        bool inside;
    };
    // The points sit on both sides of the edges: columns 10 to 29 and rows 20 to 39 belong to the
    // quad, while column 30 and row 40 are already outside.
    for (Case c : {Case{10, 20, true}, Case{29, 39, true}, Case{20, 30, true}, Case{9, 20, false},
                   Case{30, 20, false}, Case{10, 19, false}, Case{10, 40, false}}) {
        Rgba8 expected = c.inside ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 0, 255};
        EXPECT_EQ(renderer.Pixel(c.x, c.y), expected) << c.x << "," << c.y;
    }
}

TEST_F(SoftwareRendererTest, TintedSpriteBlendsByItsAlpha) {
    list.clearColor = Blue;
    list.Add(AxisQuad(0, 0, 100, 100, {1, 0, 0, 0.5f}, "white"));
    // Half of 255 is 127.5, so red and blue may each land on either side of it. Alpha stays 255
    // because the background is opaque.
    ExpectNear(Draw(50, 50), {128, 0, 127, 255}, 2, "half red over blue");

    // A texel's own alpha multiplies the tint's: outside the circle nothing is drawn.
    list.Clear();
    // The blue expected at (1, 1) also relies on Clear emptying the items but keeping the clear
    // colour.
    list.Add(AxisQuad(0, 0, 100, 100, {0, 1, 0, 1}, "circle"));
    renderer.Render(list);
    ExpectNear(renderer.Pixel(50, 50), {0, 255, 0, 255}, 1, "circle centre");
    ExpectNear(renderer.Pixel(1, 1), {0, 0, 255, 255}, 1, "outside the circle");
}

TEST_F(SoftwareRendererTest, ClipRectsNestAndPop) {
    list.Add(PushClipItem(0, 0, 50, 100));
    // Nested clips intersect: columns 0 to 49 and 25 to 74 leave only 25 to 49 for the red quad.
    list.Add(PushClipItem(25, 0, 75, 100));
    list.Add(AxisQuad(0, 0, 100, 50, Red));
    list.Add(PopClipItem());
    list.Add(PopClipItem());
    list.Add(PopClipItem());  // unmatched: ignored
    list.Add(AxisQuad(0, 50, 100, 100, Blue));
    renderer.Render(list);
    struct Case {
        int x, y;
        Rgba8 expected;
    };
    for (Case c : {Case{24, 10, {0, 0, 0, 255}}, Case{25, 10, {255, 0, 0, 255}}, Case{49, 10, {255, 0, 0, 255}},
                   Case{50, 10, {0, 0, 0, 255}}, Case{0, 60, {0, 0, 255, 255}}, Case{99, 99, {0, 0, 255, 255}}})
        EXPECT_EQ(renderer.Pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(SoftwareRendererTest, NineSliceKeepsCornersAtTheirSize) {
    list.width = 400;
    list.height = 300;
    const Sprite& panel = Sprites().Get("panel");
    // Stops here if there is no border, since a border of zero would make the corner loops below
    // check nothing.
    ASSERT_TRUE(panel.HasBorder());
    // The same panel at its own size and stretched wide and tall, sliced.
    list.Add(AxisQuad(0, 0, 128, 128, Color::White(), "panel"));
    DrawItem wide = AxisQuad(140, 0, 400, 290, Color::White(), "panel");
    wide.mode = ImageMode::Sliced;
    list.Add(wide);
    renderer.Render(list);
    int b = static_cast<int>(panel.border[0]);
    for (int y = 0; y < b; ++y)
        for (int x = 0; x < b; ++x) {
            ExpectNear(renderer.Pixel(140 + x, y), renderer.Pixel(x, y), 1, "top left corner");
            // Counts inwards from the last pixel of each quad: x = 0, y = 0 compares (399, 289)
            // with (127, 127).
            ExpectNear(renderer.Pixel(399 - x, 289 - y), renderer.Pixel(127 - x, 127 - y), 1, "bottom right corner");
        }
    // The middle is stretched, not cut off.
    EXPECT_EQ(renderer.Pixel(270, 145).a, 255);
    // The point is the centre of the wide quad. Red tells the panel from the background, which is
    // opaque too and so passes the alpha check.
    EXPECT_EQ(renderer.Pixel(270, 145).r, 255);
}

TEST_F(SoftwareRendererTest, FilledModesDrawTheirFraction) {
    struct Case {
        FillMethod method;
        float amount;
        int x, y;
        bool drawn;
    };
    // Horizontal fills from the left, vertical from the bottom, and radial clockwise from the top:
    // 0.25 covers the top right quarter, 0.75 all but the top left one.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5f, 25, 50, true},  {FillMethod::Horizontal, 0.5f, 75, 50, false},
        {FillMethod::Vertical, 0.5f, 50, 75, true},    {FillMethod::Vertical, 0.5f, 50, 25, false},
        {FillMethod::Radial360, 0.25f, 75, 25, true},  {FillMethod::Radial360, 0.25f, 25, 25, false},
        {FillMethod::Radial360, 0.25f, 75, 75, false}, {FillMethod::Radial360, 0.75f, 25, 75, true},
        {FillMethod::Radial360, 0.75f, 25, 25, false}, {FillMethod::Horizontal, 0.0f, 1, 50, false},
    };
    for (const Case& c : cases) {
        list.Clear();
        DrawItem item = AxisQuad(0, 0, 100, 100, Red, "white");
        item.mode = ImageMode::Filled;
        item.fillMethod = c.method;
        item.fillAmount = c.amount;
        list.Add(item);
        EXPECT_EQ(Draw(c.x, c.y).r, c.drawn ? 255 : 0)
            << "method " << static_cast<int>(c.method) << " amount " << c.amount << " at " << c.x << "," << c.y;
    }
}

TEST_F(SoftwareRendererTest, MeshInterpolatesVertexColours) {
    DrawItem mesh;
    mesh.kind = DrawKind::Mesh;
    mesh.vertices = {{{10, 90}, {0, 0}, {1, 0, 0, 1}}, {{50, 10}, {0, 0}, {0, 1, 0, 1}}, {{90, 90}, {0, 0}, {0, 0, 1, 1}}};
    mesh.indices = {0, 1, 2};
    list.Add(mesh);
    renderer.Render(list);
    Rgba8 nearRed = renderer.Pixel(14, 88), nearGreen = renderer.Pixel(50, 14), nearBlue = renderer.Pixel(86, 88);
    EXPECT_GT(nearRed.r, 200);
    EXPECT_GT(nearGreen.g, 200);
    EXPECT_GT(nearBlue.b, 200);
    // The centroid is (50, 63.3), where each vertex weighs a third: 255 / 3 = 85.
    Rgba8 centre = renderer.Pixel(50, 63);
    EXPECT_NEAR(centre.r, 85, 8);
    EXPECT_NEAR(centre.g, 85, 8);
    EXPECT_NEAR(centre.b, 85, 8);
    // Inside the triangle's bounding box but left of its slanted edge, which is at x = 45 on this
    // row.
    EXPECT_EQ(renderer.Pixel(15, 20), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SoftwareRendererTest, MeshTrianglesSharingAnEdgeBlendOnce) {
    // A half-transparent square of two triangles: the diagonal must not be drawn twice.
    DrawItem mesh;
    mesh.kind = DrawKind::Mesh;
    Color half{1, 1, 1, 0.5f};
    mesh.vertices = {{{0, 0}, {}, half}, {{100, 0}, {}, half}, {{100, 100}, {}, half}, {{0, 100}, {}, half}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    list.Add(mesh);
    renderer.Render(list);
    // Well inside the first triangle, so it shows a single blend. A second blend on the diagonal
    // would give about 191 instead of 128, and a gap would give 0.
    Rgba8 reference = renderer.Pixel(80, 10);
    EXPECT_NEAR(reference.r, 128, 1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(renderer.Pixel(i, i), reference) << "diagonal at " << i;
}

TEST_F(SoftwareRendererTest, MeshWithAMissingVertexIsSkippedAndLoggedOnce) {
    ConsoleCapture console;
    DrawItem mesh;
    mesh.kind = DrawKind::Mesh;
    mesh.color = Red;
    mesh.vertices = {{{0, 0}, {}, Color::White()}, {{100, 0}, {}, Color::White()}, {{0, 100}, {}, Color::White()}};
    // Index 7 has no vertex among the three, so the first triangle is dropped while the second
    // must still be drawn.
    mesh.indices = {0, 1, 7, 0, 1, 2};
    list.Add(mesh);
    renderer.Render(list);
    // The second render meets the same bad index and must not log it again.
    renderer.Render(list);
    EXPECT_EQ(renderer.Pixel(10, 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(console.Count(LogType::Error), 1u);
    EXPECT_TRUE(console.Contains("MeshIndexOutOfRange"));
}

TEST_F(SoftwareRendererTest, TextIsDrawnInsideItsRectangleByAlignment) {
    // Returns the first and last columns holding any ink, or -1 for both if nothing was drawn.
    // White text on black makes a red value above zero enough to detect ink.
    auto inkColumns = [&](TextAlign align) {
        list.Clear();
        list.width = 400;
        DrawItem text = AxisQuad(0, 20, 400, 80, Color::White());
        text.kind = DrawKind::Text;
        text.text = "Hello";
        text.fontSize = 30;
        text.align = align;
        list.Add(text);
        renderer.Render(list);
        int first = -1, last = -1, outside = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 400; ++x)
                if (renderer.Pixel(x, y).r > 0) {
                    if (y < 20 || y >= 80) ++outside;
                    if (first < 0 || x < first) first = x;
                    last = std::max(last, x);
                }
        EXPECT_EQ(outside, 0);
        return std::pair{first, last};
    };
    auto [leftFirst, leftLast] = inkColumns(TextAlign::MiddleLeft);
    auto [rightFirst, rightLast] = inkColumns(TextAlign::MiddleRight);
    auto [centreFirst, centreLast] = inkColumns(TextAlign::MiddleCenter);
    // Without ink the first column would be -1, which would pass the next check.
    ASSERT_GE(leftFirst, 0);
    EXPECT_LT(leftFirst, 5);
    EXPECT_GT(rightLast, 395);
    EXPECT_NEAR((centreFirst + centreLast) / 2.0, 200, 4);
    EXPECT_NEAR(leftLast - leftFirst, rightLast - rightFirst, 1);
}

TEST_F(SoftwareRendererTest, FixedOutputSizeScalesTheList) {
    renderer.SetOutputSize(50, 50);
    list.Add(AxisQuad(0, 0, 50, 100, Red));
    renderer.Render(list);
    EXPECT_EQ(renderer.OutputWidth(), 50);
    // The list is 100 wide and the output 50, so the quad's right edge moves from 50 to 25 and
    // column 24 is the last red one.
    EXPECT_EQ(renderer.Pixel(24, 40), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(renderer.Pixel(25, 40), (Rgba8{0, 0, 0, 255}));
    EXPECT_THROW(renderer.Pixel(50, 0), std::out_of_range);
}

TEST_F(SoftwareRendererTest, BandsOnSeveralThreadsDrawTheSamePicture) {
    list.width = 300;
    list.height = 640;
    list.Add(PushClipItem(10, 50, 290, 600));
    for (int i = 0; i < 40; ++i) {
        DrawItem piece = AxisQuad(10.0f + (i % 5) * 55, 30.0f + (i / 5) * 75, 70, 70, {1, 0.5f, 0.2f, 0.7f}, i % 2 ? "star" : "panel");
        piece.mode = i % 3 == 0 ? ImageMode::Sliced : ImageMode::Simple;
        list.Add(piece);
    }
    DrawItem label = AxisQuad(0, 300, 300, 360, Color::White());
    label.kind = DrawKind::Text;
    label.text = "straddles two bands";
    list.Add(label);
    list.Add(PopClipItem());
    renderer.SetThreadCount(1);
    renderer.Render(list);
    // Held in its own Bitmap, because the next Render replaces the renderer's picture.
    Bitmap single = renderer.GetBitmap();
    renderer.SetThreadCount(7);
    renderer.Render(list);
    // The match must be exact, with no tolerance. Comparing inside EXPECT_TRUE keeps a failure
    // from printing both pixel buffers.
    EXPECT_TRUE(single.Data() == renderer.GetBitmap().Data());
}

TEST_F(SoftwareRendererTest, PngIsWrittenAndReadsBackTheSame) {
    list.width = 64;
    list.height = 48;
    list.Add(AxisQuad(8, 8, 40, 40, {0.2f, 0.6f, 1, 1}, "circle"));
    renderer.Render(list);
    // The process id keeps test runs going on at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("parlor-render-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer.SavePng(path.string()));
    auto loaded = Bitmap::Load(path.string());
    // Removed before the checks below, so a failed load doesn't leave the file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 64);
    EXPECT_EQ(loaded->Height(), 48);
    for (int y = 0; y < 48; y += 3)
        for (int x = 0; x < 64; x += 3) EXPECT_EQ(loaded->Pixel(x, y), renderer.Pixel(x, y)) << x << "," << y;
}

TEST_F(SoftwareRendererTest, UnwritablePngPathFailsWithALog) {
    ConsoleCapture console;
    // Keeps the expected error out of the test output; the capture still receives it. The switch
    // is global, so nothing before it is turned back on may leave the test early, as a failing
    // ASSERT would.
    Console::SetStderrEnabled(false);
    renderer.Render(list);
    EXPECT_FALSE(renderer.SavePng("/nonexistent-folder/out.png"));
    Console::SetStderrEnabled(true);
    EXPECT_TRUE(console.Contains("PngWriteFailed"));
}

}  // namespace
