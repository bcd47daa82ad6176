#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "support/Sanitizers.h"
#include "support/DrawItems.h"

namespace {

using namespace engine;
using parlor::test::AxisQuad;
namespace fs = std::filesystem;

DrawItem TextItem(std::string text, float x0, float y0, float x1, float y1, TextAlign align = TextAlign::MiddleCenter) {
    DrawItem item = AxisQuad(x0, y0, x1, y1, {0.1f, 0.1f, 0.3f, 1});
    item.kind = DrawKind::Text;
    item.text = std::move(text);
    item.fontSize = 40;
    item.align = align;
    return item;
}

// The window runs on SDL's offscreen video driver: no display server needed, and the GL
// renderer it gives blends premultiplied colours as a phone's would.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
#if PARLOR_ADDRESS_SANITIZER
        GTEST_SKIP() << "the GL drivers leak under LeakSanitizer";
#endif
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) _oldDriver = old;
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = Window::TryOpen({}, error);
        if (!window) GTEST_SKIP() << "no offscreen window: " << error;
        renderer = SdlRenderer::Create(*window, sprites, text, error, Choice());
        ASSERT_NE(renderer, nullptr) << error;
        list.width = 540;
        list.height = 960;
        list.clearColor = {0.2f, 0.2f, 0.25f, 1};
    }
    virtual RendererChoice Choice() const { return RendererChoice::Gpu; }
    void TearDown() override {
        renderer.reset();
        window.reset();
        if (_oldDriver) ::setenv("SDL_VIDEODRIVER", _oldDriver->c_str(), 1);
        else ::unsetenv("SDL_VIDEODRIVER");
    }

    // What the window shows now, read back.
    Bitmap Shown() {
        fs::path path = fs::temp_directory_path() / ("parlor-sdl-renderer-" + std::to_string(::getpid()) + ".png");
        std::string error;
        EXPECT_TRUE(renderer->SaveWindowPng(path.string(), error)) << error;
        auto bitmap = Bitmap::Load(path.string());
        fs::remove(path);
        return bitmap ? *bitmap : Bitmap();
    }

    // `outsideScale` widens what each case allows over the whole picture.
    void ExpectEachKindOfItemLooksAsTheSoftwareRendererDrawsIt(double outsideScale = 1);

    SpriteLibrary sprites;
    TextService text;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;

private:
    std::optional<std::string> _oldDriver;
};

// Mean absolute difference per channel over a box, 0..255.
double MeanDifference(const Bitmap& a, const Bitmap& b, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgba8 p = a.Pixel(x, y), q = b.Pixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

// Two triangles of one colour making the rectangle x0..x1, y0..y1 (a ground drawn as geometry).
DrawItem PlainMeshRect(float x0, float y0, float x1, float y1, Color color) {
    DrawItem item;
    item.kind = DrawKind::Mesh;
    item.vertices = {{{x0, y1}, {0, 0}, color}, {{x1, y1}, {0, 0}, color}, {{x1, y0}, {0, 0}, color}, {{x0, y0}, {0, 0}, color}};
    item.indices = {0, 1, 2, 0, 2, 3};
    return item;
}

// Each kind of item drawn alone in the window, beside the software rasteriser's picture of it.
void SdlRendererTest::ExpectEachKindOfItemLooksAsTheSoftwareRendererDrawsIt(double outsideScale) {
    auto filled = [](FillMethod method, float amount) {
        DrawItem item = AxisQuad(170, 380, 370, 580, {0.9f, 0.5f, 0.2f, 1}, "circle");
        item.mode = ImageMode::Filled;
        item.fillMethod = method;
        item.fillAmount = amount;
        return std::vector<DrawItem>{item};
    };
    auto rotated = [] {
        DrawItem item = AxisQuad(0, 0, 0, 0, {0.3f, 0.8f, 0.4f, 0.7f}, "star");
        Vector2 c{270, 480};
        for (int i = 0; i < 4; ++i) {
            float angle = 0.5f + i * 1.5707963f;
            item.corners[i] = c + Vector2{std::cos(angle), std::sin(angle)} * 120;
        }
        return std::vector<DrawItem>{item};
    };
    auto sliced = [] {
        DrawItem item = AxisQuad(120, 400, 420, 560, {0.95f, 0.9f, 0.8f, 1}, "panel");
        item.mode = ImageMode::Sliced;
        return std::vector<DrawItem>{item};
    };
    auto mesh = [] {
        DrawItem item;
        item.kind = DrawKind::Mesh;
        item.color = {1, 1, 1, 0.9f};
        item.vertices = {{{170, 580}, {0, 0}, {1, 0, 0, 1}}, {{270, 380}, {0.5f, 1}, {0, 1, 0, 1}}, {{370, 580}, {1, 0}, {0, 0, 1, 1}}};
        item.indices = {0, 1, 2, 2, 1, 7};  // the second triangle names a missing vertex and is skipped
        return std::vector<DrawItem>{item};
    };
    auto clipped = [] {
        DrawItem clip = AxisQuad(200, 420, 300, 540, Color::White());
        clip.kind = DrawKind::PushClip;
        DrawItem pop;
        pop.kind = DrawKind::PopClip;
        return std::vector<DrawItem>{clip, AxisQuad(150, 380, 390, 580, {0.2f, 0.6f, 0.9f, 1}), pop,
                                     AxisQuad(330, 560, 370, 580, {1, 1, 0, 1})};
    };
    auto texts = [] {
        return std::vector<DrawItem>{TextItem("Puzzle Parlor", 120, 380, 420, 440),
                                     TextItem("left, wrapped onto more lines", 120, 460, 420, 580, TextAlign::UpperLeft)};
    };
    // Sprites whose one-coloured parts are drawn without their texture: a hole, a stretched
    // capsule, a panel small enough to use a smaller level, an opaque tinted square.
    auto flatParts = [] {
        DrawItem small = AxisQuad(120, 380, 220, 440, {0.9f, 0.4f, 0.6f, 0.8f}, "panel");
        small.mode = ImageMode::Sliced;
        small.sliceBorder[0] = small.sliceBorder[1] = small.sliceBorder[2] = small.sliceBorder[3] = 8;
        return std::vector<DrawItem>{AxisQuad(240, 380, 420, 580, {0.2f, 0.7f, 0.9f, 1}, "ring"), small,
                                     AxisQuad(120, 460, 230, 520, {0.4f, 0.8f, 0.3f, 1}, "capsule"),
                                     AxisQuad(130, 530, 200, 580, {0.5f, 0.3f, 0.1f, 1}, "white")};
    };
    // A rectangle over the whole picture hides what is under it, unless it is see-through or clipped.
    DrawItem everything = AxisQuad(0, 0, 540, 960, {0.1f, 0.3f, 0.2f, 1});
    auto backdrop = [&](Color color, std::string sprite) {
        DrawItem cover = everything;
        cover.color = color;
        cover.sprite = std::move(sprite);
        return std::vector<DrawItem>{AxisQuad(150, 380, 390, 580, {0.9f, 0.2f, 0.2f, 1}), cover,
                                     AxisQuad(170, 400, 370, 560, {1, 0.9f, 0.3f, 1}, "circle")};
    };
    auto clippedBackdrop = [&] {
        DrawItem clip = AxisQuad(200, 420, 300, 540, Color::White());
        clip.kind = DrawKind::PushClip;
        DrawItem pop;
        pop.kind = DrawKind::PopClip;
        return std::vector<DrawItem>{AxisQuad(150, 380, 390, 580, {0.9f, 0.2f, 0.2f, 1}), clip, everything, pop};
    };
    Bitmap stripes(540, 960);  // opaque, drawn one texel to a pixel
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) stripes.SetPixel(x, y, (y / 16) % 2 ? Rgba8{40, 60, 90, 255} : Rgba8{70, 50, 30, 255});
    sprites.Add("stripes", stripes);
    Bitmap teal(4, 4);  // one opaque colour: drawn as that colour times the tint
    teal.Fill({40, 120, 100, 255});
    sprites.Add("teal", teal);
    // Runs of one sprite, overlapping and not, opaque and see-through: drawn in batches that
    // must keep the list's order where draws overlap.
    auto runs = [] {
        std::vector<DrawItem> items;
        for (int i = 0; i < 6; ++i) {
            DrawItem panel = AxisQuad(120 + i * 50, 380 + (i % 2) * 40, 200 + i * 50, 470 + (i % 2) * 40,
                                  {0.3f + 0.1f * i, 0.5f, 0.9f - 0.1f * i, i % 3 == 2 ? 0.6f : 1}, "panel");
            panel.mode = ImageMode::Sliced;
            items.push_back(panel);
            items.push_back(AxisQuad(130 + i * 50, 500, 170 + i * 50, 560, {0.9f, 0.8f - 0.1f * i, 0.2f, 1}, "circle"));
        }
        items.push_back(AxisQuad(160, 420, 380, 520, {0.1f, 0.9f, 0.3f, 0.5f}, "panel"));  // over both runs
        return items;
    };
    // A pop-up's dimmer over a scene of textures, plain colours, text and blends: a black one
    // darkens what is under it instead of being drawn; a coloured or clipped one is drawn.
    auto dimmed = [&](std::vector<DrawItem> dimmers) {
        std::vector<DrawItem> items = backdrop({0.1f, 0.3f, 0.2f, 1}, "");
        items.push_back(AxisQuad(120, 380, 260, 440, {0.2f, 0.5f, 0.9f, 0.6f}, "panel"));
        items.push_back(TextItem("Dim", 250, 470, 420, 560));
        for (DrawItem& d : dimmers) items.push_back(std::move(d));
        items.push_back(AxisQuad(300, 380, 420, 450, {0.9f, 0.9f, 0.8f, 1}, "capsule"));  // over the dimmers
        return items;
    };
    auto dimmer = [&](Color color, std::string sprite = "") {
        DrawItem d = everything;
        d.color = color;
        d.sprite = std::move(sprite);
        return d;
    };
    struct Case {
        const char* name;
        std::function<std::vector<DrawItem>()> items;
        double outside = 0.1;  // mean difference allowed over the whole picture
    };
    const std::vector<Case> cases = {
        {"black dimmer", [&] { return dimmed({dimmer({0, 0, 0, 0.45f})}); }, 0.5},
        {"two dimmers, one a tinted sprite", [&] { return dimmed({dimmer({0, 0, 0, 0.3f}), dimmer({0, 0, 0, 0.5f}, "white")}); }, 0.5},
        {"coloured dimmer", [&] { return dimmed({dimmer({0.2f, 0.1f, 0.4f, 0.45f})}); }, 0.5},
        {"clipped dimmer", [&] {
             DrawItem clip = AxisQuad(200, 420, 300, 540, Color::White());
             clip.kind = DrawKind::PushClip;
             DrawItem pop;
             pop.kind = DrawKind::PopClip;
             return dimmed({clip, dimmer({0, 0, 0, 0.6f}), pop});
         }, 0.5},
        {"horizontal fill", [&] { return filled(FillMethod::Horizontal, 0.4f); }},
        {"vertical fill", [&] { return filled(FillMethod::Vertical, 0.7f); }},
        {"radial fill, a quarter", [&] { return filled(FillMethod::Radial360, 0.3f); }},
        {"radial fill, most", [&] { return filled(FillMethod::Radial360, 0.8f); }},
        {"rotated translucent sprite", rotated},
        {"sliced panel", sliced},
        {"mesh with vertex colours", mesh},
        {"clip and pop", clipped},
        {"text", texts},
        {"flat parts of sprites", flatParts},
        {"opaque backdrop", [&] { return backdrop({0.1f, 0.3f, 0.2f, 1}, ""); }},
        // Blended over the whole picture: the two round a level apart here and there.
        {"see-through backdrop", [&] { return backdrop({0.1f, 0.3f, 0.2f, 0.5f}, ""); }, 0.5},
        {"opaque picture as backdrop", [&] { return backdrop(Color::White(), "stripes"); }},
        {"one-coloured sprite as backdrop", [&] { return backdrop({0.5f, 1, 0.8f, 1}, "teal"); }},
        {"runs of one sprite", runs},
        // A large plain rectangle on the clear, drawn as the clear with the clear's colour around it.
        {"large rectangle on the clear", [] {
             return std::vector<DrawItem>{AxisQuad(0, 120, 540, 888, {0.93f, 0.86f, 0.76f, 1}, "white"),
                                          AxisQuad(-40, 96, 18, 924, {0.55f, 0.37f, 0.24f, 1}),
                                          AxisQuad(150, 380, 390, 580, {0.9f, 0.2f, 0.2f, 0.7f}, "circle")};
         }},
        // Small pieces overlapping in a stack, drawn as one call: the later ones must stay on top.
        {"a stack of small pieces", [] {
             std::vector<DrawItem> items;
             for (int i = 0; i < 8; ++i)
                 items.push_back(AxisQuad(130 + i * 20, 400 + i * 18, 230 + i * 20, 440 + i * 18,
                                      {0.2f + 0.1f * i, 0.9f - 0.1f * i, i % 2 ? 0.8f : 0.2f, i == 5 ? 0.6f : 1}, "capsule"));
             return items;
         }},
        // Cut along their blocks: corners, rims and holes drawn as plain colour or not at all.
        {"sprites stretched large, a wide capsule among them", [] {
             return std::vector<DrawItem>{AxisQuad(100, 360, 440, 600, {0.3f, 0.24f, 0.38f, 1}, "rounded_rect"),
                                          AxisQuad(115, 375, 425, 585, {0.36f, 0.3f, 0.45f, 1}, "rounded_rect"),
                                          AxisQuad(150, 380, 390, 580, {0.9f, 0.7f, 0.2f, 0.7f}, "ring"),
                                          AxisQuad(110, 540, 430, 590, {0.2f, 0.6f, 0.9f, 0.8f}, "capsule")};
         }},
        {"clipped backdrop", clippedBackdrop},
        // A ground mesh far past the picture, drawn as the clear, under a piece.
        {"plain mesh over the picture", [] {
             return std::vector<DrawItem>{PlainMeshRect(-900, -300, 1500, 1300, {0.93f, 0.86f, 0.74f, 1}),
                                          AxisQuad(150, 380, 390, 580, {0.9f, 0.2f, 0.2f, 1}, "circle")};
         }},
        // A picture a pass publishes (an outline's rim): texel for pixel, around a clear middle.
        {"picture texel for pixel around a clear middle", [&] {
             Bitmap rim(300, 200);
             for (int y = 0; y < 200; ++y)
                 for (int x = 0; x < 300; ++x)
                     if (x < 12 || y < 12 || x >= 288 || y >= 188) rim.SetPixel(x, y, {250, 210, 40, static_cast<uint8_t>(120 + (x + y) % 130)});
             sprites.Add("hollow rim", rim);
             return std::vector<DrawItem>{AxisQuad(120, 380, 420, 580, Color::White(), "hollow rim")};
         }},
        // What a later opaque part covers is left out; a clip limits what the part covers.
        {"hidden under opaque parts", [] {
             DrawItem clip = AxisQuad(200, 420, 300, 540, Color::White());
             clip.kind = DrawKind::PushClip;
             DrawItem pop;
             pop.kind = DrawKind::PopClip;
             return std::vector<DrawItem>{AxisQuad(100, 360, 440, 600, {0.3f, 0.24f, 0.38f, 1}, "rounded_rect"), clip,
                                          AxisQuad(110, 370, 430, 590, {0.8f, 0.3f, 0.2f, 1}), pop,
                                          AxisQuad(120, 380, 200, 460, {0.9f, 0.7f, 0.2f, 1}, "circle"),
                                          AxisQuad(115, 375, 215, 475, Color::White(), "stripes")};
         }},
    };
    Console::SetStderrEnabled(false);
    for (const Case& c : cases) {
        list.Clear();
        for (DrawItem& item : c.items()) list.Add(std::move(item));
        renderer->Render(list);
        Bitmap shown = Shown();
        ASSERT_EQ(shown.Width(), 540) << c.name;
        SoftwareRenderer reference(sprites, text);
        reference.Render(list);
        const Bitmap& expected = reference.GetBitmap();
        // The box around the items: something must be drawn there, and drawn alike (only
        // antialiased edges may differ, a small part of what was drawn).
        Bitmap blank(540, 960);
        blank.Fill(expected.Pixel(0, 0));
        double drawn = MeanDifference(expected, blank, 110, 370, 430, 590);
        EXPECT_GT(drawn, 1.0) << c.name << ": the case draws nothing";
        EXPECT_LT(MeanDifference(expected, shown, 110, 370, 430, 590), 0.1 * drawn) << c.name;
        EXPECT_LT(MeanDifference(expected, shown, 0, 0, 540, 960), c.outside * outsideScale) << c.name << ": outside the box";
    }
    Console::SetStderrEnabled(true);
}

TEST_F(SdlRendererTest, EachKindOfItemLooksAsTheSoftwareRendererDrawsIt) { ExpectEachKindOfItemLooksAsTheSoftwareRendererDrawsIt(); }

TEST_F(SdlRendererTest, DrawsAFrameOnlyWhenSomethingChangedAndMakesTextOncePerChange) {
    list.Add(AxisQuad(100, 100, 300, 300, {1, 0, 0, 1}, "circle"));
    list.Add(TextItem("Score 10", 100, 400, 400, 460));
    struct Step {
        const char* name;
        std::function<void()> change;
        bool presented;
        int textMade;  // text textures made so far
    };
    const std::vector<Step> steps = {
        {"first frame", [] {}, true, 1},
        {"the same list", [] {}, false, 1},
        {"the same list again", [] {}, false, 1},
        {"exposed window", [&] { renderer->Invalidate(); }, true, 1},
        {"a colour", [&] { list.Items()[0].color = {0, 1, 0, 1}; }, true, 1},
        {"text moved", [&] { list.Items()[1].corners[0].y += 10, list.Items()[1].corners[2].y += 10; }, true, 1},
        {"text recoloured", [&] { list.Items()[1].color = {1, 1, 1, 1}; }, true, 1},
        {"text changed", [&] { list.Items()[1].text = "Score 11"; }, true, 2},
        {"text back", [&] { list.Items()[1].text = "Score 10"; }, true, 2},
        {"text bigger", [&] { list.Items()[1].fontSize = 48; }, true, 3},
        {"clear colour", [&] { list.clearColor = {0, 0, 0, 1}; }, true, 3},
        {"unchanged", [] {}, false, 3},
    };
    int frames = 0;
    for (const Step& step : steps) {
        step.change();
        renderer->Render(list);
        frames += step.presented ? 1 : 0;
        EXPECT_EQ(renderer->LastRenderPresented(), step.presented) << step.name;
        EXPECT_EQ(renderer->FrameCount(), frames) << step.name;
        EXPECT_EQ(renderer->TextTexturesMade(), step.textMade) << step.name;
    }
    EXPECT_EQ(renderer->SpriteTextureCount(), 1u) << "one sprite at one level of detail";
}

// A full-window sprite of one opaque colour is the frame's clear (no texture is made for it), and
// draws of one texture and blend that do not overlap what came between share a call.
TEST_F(SdlRendererTest, AOneColouredBackdropIsTheClearAndDrawsOfOneTextureShareACall) {
    list.Add(AxisQuad(0, 0, 540, 960, {0.2f, 0.4f, 0.3f, 1}, "white"));
    for (int i = 0; i < 8; ++i) {
        float x = 20.0f + (i % 4) * 130, y = 100.0f + (i / 4) * 250;
        DrawItem panel = AxisQuad(x, y, x + 120, y + 200, {0.9f, 0.8f, 0.6f, 1}, "panel");
        panel.mode = ImageMode::Sliced;
        list.Add(panel);
    }
    renderer->Render(list);
    EXPECT_EQ(renderer->SpriteTextureCount(), 1u) << "the panel's only: the backdrop is the clear";
    // Each panel is textured corners and a plain middle: two calls in all, not sixteen.
    EXPECT_EQ(renderer->LastFrameDrawCalls(), 2);
    Rgba8 corner = Shown().Pixel(5, 950);
    EXPECT_NEAR(corner.r, 51, 1);
    EXPECT_NEAR(corner.g, 102, 1);
    EXPECT_NEAR(corner.b, 77, 1);
}

// Pieces small on screen draw their flat part with their texture: a stack of overlapping pieces
// of one sprite is one call; large ones keep their flat part as plain colour, a call apart.
TEST_F(SdlRendererTest, AStackOfSmallPiecesOfOneSpriteIsOneCall) {
    struct Case {
        const char* name;
        float width, height;
        bool oneCall;
    };
    const std::vector<Case> cases = {
        {"small pieces", 68, 19, true},
        {"large pieces", 300, 150, false},
    };
    for (const Case& c : cases) {
        list.Clear();
        for (int i = 0; i < 4; ++i) {
            float x = 60.0f + i * 10, y = 200.0f + i * c.height / 2;
            list.Add(AxisQuad(x, y, x + c.width, y + c.height, {0.3f + 0.15f * i, 0.5f, 0.4f, 1}, "capsule"));
        }
        renderer->Render(list);
        if (c.oneCall) EXPECT_EQ(renderer->LastFrameDrawCalls(), 1) << c.name;
        else EXPECT_GT(renderer->LastFrameDrawCalls(), 2) << c.name;
    }
}

// A large opaque plain rectangle drawn first is the frame's clear: only the bands of the picture
// it leaves are filled with the clear's colour. A small one, or a textured one, is drawn.
TEST_F(SdlRendererTest, ALargePlainRectangleDrawnFirstIsTheClear) {
    sprites.Add("checks", [] {
        Bitmap b(2, 2);
        b.Fill({200, 180, 160, 255});
        b.SetPixel(0, 0, {20, 40, 60, 255});
        return b;
    }());
    struct Case {
        const char* name;
        DrawItem first;
        double area;  // output pixels filled besides the clear
    };
    const std::vector<Case> cases = {
        {"large, plain", AxisQuad(0, 120, 540, 888, {0.9f, 0.8f, 0.7f, 1}), 540 * (120 + 72)},
        {"large, a one-coloured sprite", AxisQuad(20, 0, 540, 960, {0.9f, 0.8f, 0.7f, 1}, "white"), 20 * 960},
        {"small", AxisQuad(0, 120, 540, 400, {0.9f, 0.8f, 0.7f, 1}), 540 * 280},
        {"textured", AxisQuad(0, 120, 540, 888, {0.9f, 0.8f, 0.7f, 1}, "checks"), 540 * 768},
        {"see-through", AxisQuad(0, 120, 540, 888, {0.9f, 0.8f, 0.7f, 0.5f}), 540 * 768},
        // Two triangles of one colour over the whole picture and past it: a ground.
        {"a plain mesh over the picture", PlainMeshRect(-900, -300, 1500, 1300, {0.9f, 0.8f, 0.7f, 1}), 0},
        {"a plain mesh over part of it", PlainMeshRect(0, 120, 540, 888, {0.9f, 0.8f, 0.7f, 1}), 540 * 768},
        {"a see-through mesh over the picture", PlainMeshRect(-900, -300, 1500, 1300, {0.9f, 0.8f, 0.7f, 0.5f}), 2400 * 1600},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.Add(c.first);
        renderer->Render(list);
        EXPECT_NEAR(renderer->LastFrameArea(), c.area, 1) << c.name;
    }
}

// A sprite stretched large reads its texture only where its texels vary both ways (a rounded
// corner): along a straight edge the filter's blend is a gradient, drawn as plain colours.
TEST_F(SdlRendererTest, AStretchedSpriteReadsItsTextureOnlyAtItsCorners) {
    // The column-sort frame, stretched four and seven times: the arcs of its corners are textured
    // (66,000 pixels when its edges were too).
    list.Add(AxisQuad(7, 0, 533, 960, {0.3f, 0.24f, 0.38f, 1}, "rounded_rect"));
    renderer->Render(list);
    EXPECT_GT(renderer->LastFrameArea(), 480000);
    EXPECT_LT(renderer->LastFrameTexturedArea(), 40000);
}

// A quad's cells under a later opaque plain part are not drawn, the quad cut along that part's
// edges (the column-sort frame's background under its overlay); under a see-through one they are.
TEST_F(SdlRendererTest, WhatALaterOpaquePartCoversIsNotDrawn) {
    const DrawItem frame = AxisQuad(20, 0, 520, 960, {0.3f, 0.24f, 0.38f, 1}, "rounded_rect");
    auto area = [&](std::vector<DrawItem> items) {
        list.Clear();
        for (DrawItem& item : items) list.Add(std::move(item));
        renderer->Render(list);
        return renderer->LastFrameArea();
    };
    for (float alpha : {1.0f, 0.9f}) {
        const DrawItem overlay = AxisQuad(27, 15, 513, 945, {0.36f, 0.3f, 0.45f, alpha}, "rounded_rect");
        double alone = area({frame}), over = area({overlay}), both = area({frame, overlay});
        EXPECT_GT(alone, 400000);
        // What shows of the frame is its rim and what the overlay's round corners leave.
        if (alpha == 1) EXPECT_LT(both, over + alone / 3) << "the frame's middle is drawn under its overlay";
        else EXPECT_NEAR(both, alone + over, 1) << "a see-through overlay hides nothing";
    }
}

// A black see-through rectangle over the whole picture costs no pass of its own (it darkens the
// colours under it); one of another colour, or under a clip, is drawn.
TEST_F(SdlRendererTest, ABlackDimmerOverThePictureIsNotAPassOfItsOwn) {
    DrawItem clip = AxisQuad(0, 0, 270, 960, Color::White());
    clip.kind = DrawKind::PushClip;
    DrawItem pop;
    pop.kind = DrawKind::PopClip;
    struct Case {
        const char* name;
        Color color;
        bool clipped;
        double extra;  // output pixels drawn beside the scene's
    };
    const std::vector<Case> cases = {
        {"black", {0, 0, 0, 0.4f}, false, 0},
        {"coloured", {0.1f, 0, 0, 0.4f}, false, 540 * 960},
        {"black, clipped", {0, 0, 0, 0.4f}, true, 540 * 960},
    };
    auto area = [&](const Case* c) {
        list.Clear();
        list.Add(AxisQuad(100, 100, 300, 300, {1, 0, 0, 1}, "circle"));
        list.Add(AxisQuad(200, 200, 400, 500, {0.2f, 0.4f, 0.9f, 0.7f}, "panel"));
        if (c) {
            DrawItem dim = AxisQuad(0, 0, 540, 960, c->color);
            if (c->clipped) list.Add(clip);
            list.Add(dim);
            if (c->clipped) list.Add(pop);
        }
        renderer->Render(list);
        return renderer->LastFrameArea();
    };
    double scene = area(nullptr);
    EXPECT_GT(scene, 1000);
    for (const Case& c : cases) EXPECT_NEAR(area(&c), scene + c.extra, 1) << c.name;
}

TEST_F(SdlRendererTest, ASpriteSmallOnScreenUsesASmallerLevelAndAReplacedSpriteIsRemade) {
    list.Add(AxisQuad(0, 0, 128, 128, {1, 1, 1, 1}, "circle"));
    list.Add(AxisQuad(200, 0, 232, 32, {1, 1, 1, 1}, "circle"));
    renderer->Render(list);
    EXPECT_EQ(renderer->SpriteTextureCount(), 2u);

    Bitmap red(16, 16);
    red.Fill({255, 0, 0, 255});
    sprites.Add("circle", red);
    renderer->Render(list);
    EXPECT_TRUE(renderer->LastRenderPresented()) << "a replaced sprite redraws an unchanged list";
    Bitmap shown = Shown();
    Rgba8 centre = shown.Pixel(64, 64);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 15);
}

}  // namespace

namespace {

// SDL's 2D software renderer drawing into the window's framebuffer, as a machine without a GPU
// draws: its surface keeps the last frame, so a changed frame redraws only where it changed.
class SdlSoftwareRendererTest : public SdlRendererTest {
protected:
    RendererChoice Choice() const override { return RendererChoice::Software; }

    // A level's picture in small, `width` list pixels wide: a sliced frame, a row of pieces, a
    // clipped band and a label.
    void SampleBoard(int width) {
        list.Clear();
        list.width = width;
        DrawItem clip = AxisQuad(60, 600, 300, 700, Color::White());
        clip.kind = DrawKind::PushClip;
        DrawItem pop;
        pop.kind = DrawKind::PopClip;
        DrawItem frame = AxisQuad(20, 100, 520, 900, {0.9f, 0.85f, 0.7f, 1}, "panel");
        frame.mode = ImageMode::Sliced;
        list.Add(frame);
        for (int i = 0; i < 4; ++i) list.Add(AxisQuad(80.0f + i * 100, 200, 150.0f + i * 100, 270, {0.3f + 0.15f * i, 0.5f, 0.8f, 1}, "capsule"));
        list.Add(clip);
        list.Add(AxisQuad(0, 620, 540, 680, {0.2f, 0.5f, 0.9f, 0.8f}, "rounded_rect"));
        list.Add(pop);
        list.Add(TextItem("Moves 10", 170, 30, 370, 90));
    }

    // The list drawn whole in the window holds every pixel within a rounding of the headless
    // rasteriser's picture.
    void ExpectEveryPixelAsTheRasteriser() {
        renderer->Invalidate();
        renderer->Render(list);
        const Bitmap shown = Shown();
        SoftwareRenderer reference(sprites, text);
        reference.Render(list);
        const Bitmap& expected = reference.GetBitmap();
        ASSERT_EQ(shown.Width(), expected.Width());
        int worst = 0, far = 0;
        for (int py = 0; py < shown.Height(); ++py)
            for (int px = 0; px < shown.Width(); ++px) {
                const Rgba8 p = shown.Pixel(px, py), q = expected.Pixel(px, py);
                const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                worst = std::max(worst, d);
                far += d > 3 ? 1 : 0;
            }
        EXPECT_EQ(far, 0) << "pixels more than a rounding apart; the worst by " << worst;
    }
};

// Pixels further apart than a rounding: where a partial redraw left the old frame standing.
int StalePixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            Rgba8 p = a.Pixel(x, y), q = b.Pixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++count;
        }
    return count;
}

// Whether this process has a GL library mapped.
bool GlLibraryMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libGL") != std::string::npos || line.find("/libEGL") != std::string::npos) return true;
    return false;
}

// SDL's software renderer draws axis-aligned quads as fills and copies (stretched ones from
// copies made at the size drawn), the rest as triangles: each kind still looks as the rasteriser
// draws it.
TEST_F(SdlSoftwareRendererTest, EachKindOfItemLooksAsTheSoftwareRendererDrawsIt) {
    ASSERT_EQ(renderer->BackendName(), "software");
    // It blends straight alpha, rounding once more at every see-through edge.
    ExpectEachKindOfItemLooksAsTheSoftwareRendererDrawsIt(2.5);
}

// Drawing frames with the software renderer maps no GL library into the process.
TEST_F(SdlSoftwareRendererTest, DrawsWithoutLoadingGl) {
    if (GlLibraryMapped()) GTEST_SKIP() << "an earlier test of this process loaded GL";
    list.Add(AxisQuad(100, 100, 300, 300, {1, 0, 0, 1}, "circle"));
    list.Add(TextItem("Score 10", 100, 400, 400, 460));
    renderer->Render(list);
    list.Items()[0].color = {0, 1, 0, 1};
    renderer->Render(list);
    Bitmap shown = Shown();
    EXPECT_EQ(shown.Width(), 540);
    EXPECT_FALSE(GlLibraryMapped());
}

// A resized window gets a new surface: the next frame is drawn whole, letterboxed in it.
TEST_F(SdlSoftwareRendererTest, AResizedWindowIsDrawnWhole) {
    list.Add(AxisQuad(100, 100, 300, 300, {1, 0, 0, 1}, "circle"));
    renderer->Render(list);
    SDL_SetWindowSize(window->Handle(), 600, 900);
    window->PumpEvents(nullptr);
    list.Items()[0].color = {0, 1, 0, 1};
    renderer->Render(list);
    EXPECT_TRUE(renderer->LastRenderPresented());
    EXPECT_EQ(renderer->OutputHeight(), 900);
    EXPECT_DOUBLE_EQ(renderer->LastFrameDamagedArea(), static_cast<double>(renderer->OutputWidth()) * renderer->OutputHeight());
    Bitmap shown = Shown();
    renderer->Invalidate();
    renderer->Render(list);
    Bitmap redrawn = Shown();
    ASSERT_EQ(shown.Width(), redrawn.Width());
    EXPECT_EQ(StalePixels(shown, redrawn), 0);
}

// A sprite published again (a pass's picture remade every frame) redraws the items that draw it,
// not the whole frame, and lets go of its own textures only; one no item draws redraws nothing.
// A picture texel for pixel around a clear middle is one copy, also where a later opaque part
// covers some of it; drawn at another size, it is cut around its middle as before.
TEST_F(SdlSoftwareRendererTest, APictureTexelForPixelAroundAClearMiddleIsOneCopy) {
    Bitmap rim(200, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (x < 8 || y < 8 || x >= 192 || y >= 92) rim.SetPixel(x, y, {250, 210, 40, 200});
    sprites.Add("hollow rim", rim);
    struct Case {
        const char* name;
        float x1, y1;
        bool cover;
        int calls;
    };
    const Case cases[] = {
        {"texel for pixel", 300, 400, false, 1},
        {"texel for pixel, partly covered", 300, 400, true, 2},
        {"stretched", 360, 430, false, 4},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.Add(AxisQuad(100, 300, c.x1, c.y1, Color::White(), "hollow rim"));
        if (c.cover) list.Add(AxisQuad(90, 290, 150, 330, {0.2f, 0.6f, 0.3f, 1}));
        renderer->Render(list);
        if (c.calls == 4) EXPECT_GE(renderer->LastFrameDrawCalls(), c.calls) << c.name;
        else EXPECT_EQ(renderer->LastFrameDrawCalls(), c.calls) << c.name;
        SoftwareRenderer reference(sprites, text);
        reference.Render(list);
        EXPECT_LT(MeanDifference(reference.GetBitmap(), Shown(), 80, 280, 380, 450), 0.5) << c.name;
    }
}

TEST_F(SdlSoftwareRendererTest, AReplacedSpriteRedrawsOnlyTheItemsThatDrawIt) {
    auto plain = [](Rgba8 colour) {
        Bitmap image(32, 32);
        image.Fill(colour);
        return image;
    };
    sprites.Add("rim", plain({255, 0, 0, 255}));
    sprites.Add("unused", plain({0, 255, 0, 255}));
    SampleBoard(540);
    list.Add(AxisQuad(300, 700, 420, 820, Color::White(), "rim"));
    renderer->Render(list);
    const double whole = static_cast<double>(renderer->OutputWidth()) * renderer->OutputHeight();
    const size_t textures = renderer->SpriteTextureCount();
    struct Step {
        const char* name;
        const char* key;
        Rgba8 colour;
        bool presented;
    };
    const Step steps[] = {
        {"the drawn sprite replaced", "rim", {0, 0, 255, 255}, true},
        {"a sprite no item draws replaced", "unused", {0, 0, 0, 255}, false},
        {"the drawn sprite replaced again", "rim", {0, 200, 0, 128}, true},
    };
    for (const Step& step : steps) {
        sprites.Add(step.key, plain(step.colour));
        renderer->Render(list);
        ASSERT_EQ(renderer->LastRenderPresented(), step.presented) << step.name;
        EXPECT_EQ(renderer->SpriteTextureCount(), textures) << step.name << ": the others' textures are kept";
        if (!step.presented) continue;
        EXPECT_GT(renderer->LastFrameDamagedArea(), 0) << step.name;
        EXPECT_LT(renderer->LastFrameDamagedArea(), whole / 10) << step.name;
        Bitmap shown = Shown();
        const Rgba8 centre = shown.Pixel(360, 760);
        if (step.colour.a == 255) {
            EXPECT_NEAR(centre.r, step.colour.r, 8) << step.name << ": the new picture shows";
            EXPECT_NEAR(centre.b, step.colour.b, 8) << step.name;
        } else {
            EXPECT_GT(centre.g, centre.r) << step.name;
        }
        renderer->Invalidate();
        renderer->Render(list);
        Bitmap redrawn = Shown();
        ASSERT_EQ(shown.Width(), redrawn.Width());
        EXPECT_EQ(StalePixels(shown, redrawn), 0) << step.name;
    }
}

// At one list pixel to a window pixel, and scaled (a wider list letterboxed in the window: its
// boxes land between window pixels).
TEST_F(SdlSoftwareRendererTest, AChangedFrameRedrawsOnlyWhereItChangedAndShowsWhatAWholeRedrawShows) {
    ASSERT_EQ(renderer->BackendName(), "software");
    ASSERT_TRUE(renderer->RedrawsOnlyDamage());
    for (int listWidth : {540, 600}) {
        SCOPED_TRACE(listWidth);
        SampleBoard(listWidth);
        struct Step {
            const char* name;
            std::function<void()> change;
            bool partial;  // redrawn in part
        };
        const std::vector<Step> steps = {
            {"a piece moved", [&] { list.Items()[2].corners[0].y += 300, list.Items()[2].corners[1].y += 300,
                                    list.Items()[2].corners[2].y += 300, list.Items()[2].corners[3].y += 300; }, true},
            {"a piece recoloured", [&] { list.Items()[3].color = {0.9f, 0.2f, 0.2f, 0.7f}; }, true},
            {"a piece inserted, shifting the rest",
             [&] { list.Items().insert(list.Items().begin() + 1, AxisQuad(40, 300, 100, 360, {0.1f, 0.8f, 0.3f, 1}, "circle")); }, true},
            {"the clip widened", [&] { list.Items()[6].corners[2].x = 480, list.Items()[6].corners[3].x = 480; }, true},
            {"the text changed", [&] { list.Items().back().text = "Moves 9, and more"; }, true},
            {"a rotated star over the frame's edge", [&] {
                 DrawItem star = AxisQuad(0, 0, 0, 0, {1, 0.9f, 0.2f, 1}, "star");
                 for (int i = 0; i < 4; ++i) {
                     float angle = 0.4f + i * 1.5707963f;
                     star.corners[i] = Vector2{40, 500} + Vector2{std::cos(angle), std::sin(angle)} * 50;
                 }
                 list.Add(star);
             }, true},
            {"a whole-window dimmer", [&] { list.Add(AxisQuad(0, 0, 540, 960, {0, 0, 0, 0.4f})); }, false},
            {"the dimmer fades", [&] { list.Items().back().color.a = 0.3f; }, false},
            // Under the dimmer, which darkens every colour drawn instead of being drawn itself.
            {"a piece moved back under the dimmer", [&] {
                 list.Items()[3].corners[0].y -= 300, list.Items()[3].corners[1].y -= 300;
                 list.Items()[3].corners[2].y -= 300, list.Items()[3].corners[3].y -= 300;
             }, true},
        };
        renderer->Render(list);
        const double whole = static_cast<double>(renderer->OutputWidth()) * renderer->OutputHeight();
        EXPECT_EQ(renderer->OutputHeight(), listWidth == 540 ? 960 : 864);
        EXPECT_DOUBLE_EQ(renderer->LastFrameDamagedArea(), whole) << "the first frame is drawn whole";
        for (const Step& step : steps) {
            step.change();
            renderer->Render(list);
            ASSERT_TRUE(renderer->LastRenderPresented()) << step.name;
            if (step.partial) {
                EXPECT_GT(renderer->LastFrameDamagedArea(), 0) << step.name;
                EXPECT_LT(renderer->LastFrameDamagedArea(), whole / 2) << step.name;
            } else {
                EXPECT_DOUBLE_EQ(renderer->LastFrameDamagedArea(), whole) << step.name;
            }
            Bitmap shown = Shown();
            renderer->Invalidate();
            renderer->Render(list);
            EXPECT_DOUBLE_EQ(renderer->LastFrameDamagedArea(), whole) << step.name << ": an invalidated window is drawn whole";
            Bitmap redrawn = Shown();
            ASSERT_EQ(shown.Width(), redrawn.Width());
            EXPECT_LE(StalePixels(shown, redrawn), 20) << step.name;
            EXPECT_LT(MeanDifference(shown, redrawn, 0, 0, shown.Width(), shown.Height()), 0.05) << step.name;
        }
        renderer->Render(list);
        EXPECT_FALSE(renderer->LastRenderPresented()) << "an unchanged frame is still not drawn";
    }
}

// What moves over a still board: once the items under it stayed the same for three frames, each
// frame copies their kept picture into its boxes and draws only what follows, also from inside a
// clip; whatever the step, the window shows what the same list drawn whole shows.
TEST_F(SdlSoftwareRendererTest, WhatMovesOverAStillBoardIsDrawnOverAKeptPictureOfIt) {
    std::string error;
    auto referenceWindow = Window::TryOpen({}, error);
    ASSERT_NE(referenceWindow, nullptr) << error;
    struct Case {
        const char* name;
        size_t moving;  // the item that moves: the items before it are kept
    };
    const Case cases[] = {{"the last piece", 4}, {"the band inside its clip", 6}, {"the label", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleBoard(540);
        renderer.reset();  // a window holds one renderer at a time
        renderer = SdlRenderer::Create(*window, sprites, text, error, RendererChoice::Software);
        ASSERT_NE(renderer, nullptr) << error;
        renderer->Render(list);
        for (int frame = 1; frame <= 6; ++frame) {
            for (Vector2& corner : list.Items()[c.moving].corners) corner.x += frame % 2 ? 12.0f : -7.0f;
            renderer->Render(list);
            ASSERT_TRUE(renderer->LastRenderPresented()) << frame;
            // From the third move on, the items under it are the ones of the last three frames.
            EXPECT_EQ(renderer->LastFrameCopiedItems(), frame >= 3 ? c.moving : 0) << frame;
            Bitmap shown = Shown();
            // A renderer of its own draws the list as its first frame: whole, from nothing.
            auto reference = SdlRenderer::Create(*referenceWindow, sprites, text, error, RendererChoice::Software);
            ASSERT_NE(reference, nullptr) << error;
            reference->Render(list);
            fs::path path = fs::temp_directory_path() / ("parlor-sdl-kept-" + std::to_string(::getpid()) + ".png");
            ASSERT_TRUE(reference->SaveWindowPng(path.string(), error)) << error;
            auto redrawn = Bitmap::Load(path.string());
            fs::remove(path);
            ASSERT_TRUE(redrawn);
            ASSERT_EQ(shown.Width(), redrawn->Width());
            EXPECT_LE(StalePixels(shown, *redrawn), 20) << frame;
            EXPECT_LT(MeanDifference(shown, *redrawn, 0, 0, shown.Width(), shown.Height()), 0.05) << frame;
        }
    }
}

// A pop-up's dimmer fading, or its panel moving, copies the picture under the dimmer instead of
// drawing it again; whatever the step, the window shows what a renderer drawing the list afresh shows.
TEST_F(SdlSoftwareRendererTest, AFadingDimmerReusesThePictureUnderItAndShowsWhatAWholeRedrawShows) {
    std::string error;
    auto referenceWindow = Window::TryOpen({}, error);
    ASSERT_NE(referenceWindow, nullptr) << error;
    for (int listWidth : {540, 600}) {
        SCOPED_TRACE(listWidth);
        SDL_SetWindowSize(window->Handle(), 540, 960);
        SDL_SetWindowSize(referenceWindow->Handle(), 540, 960);
        window->PumpEvents(nullptr), referenceWindow->PumpEvents(nullptr);
        SampleBoard(listWidth);
        const size_t under = list.Items().size();  // the dimmer's index
        DrawItem popUp = AxisQuad(70, 300, 470, 640, {1, 1, 1, 1}, "panel");
        popUp.mode = ImageMode::Sliced;
        auto dimmer = [&]() -> DrawItem& { return list.Items()[under]; };
        auto slide = [](DrawItem& item, float dy) {
            for (Vector2& corner : item.corners) corner.y += dy;
        };
        struct Step {
            const char* name;
            std::function<void()> change;
            bool reused;  // drawn over the copy of what is under the dimmer
        };
        const std::vector<Step> steps = {
            {"the dimmer and its pop-up show", [&] {
                 list.Add(AxisQuad(0, 0, static_cast<float>(listWidth), 960, {0, 0, 0, 0.1f}));
                 list.Add(popUp);
                 list.Add(TextItem("Goals", 170, 320, 370, 380));
             }, true},
            {"the dimmer darkens", [&] { dimmer().color.a = 0.3f; }, true},
            {"the dimmer darkens and the pop-up moves", [&] {
                 dimmer().color.a = 0.45f;
                 slide(list.Items()[under + 1], -40), slide(list.Items()[under + 2], -40);
             }, true},
            {"the pop-up's text changes", [&] { list.Items().back().text = "Goals: 3"; }, false},
            {"a piece under the dimmer moves", [&] { slide(list.Items()[2], 300); }, false},
            {"the dimmer lightens, the piece settled", [&] { dimmer().color.a = 0.35f; }, true},
            {"the piece under the dimmer moves back with the dimmer lightening", [&] {
                 slide(list.Items()[2], -300);
                 dimmer().color.a = 0.25f;
             }, false},
            {"the dimmer lightens again", [&] { dimmer().color.a = 0.15f; }, true},
            {"the window is resized", [&] {
                 SDL_SetWindowSize(window->Handle(), 600, 900);
                 SDL_SetWindowSize(referenceWindow->Handle(), 600, 900);
                 window->PumpEvents(nullptr), referenceWindow->PumpEvents(nullptr);
                 dimmer().color.a = 0.1f;
             }, true},
            {"the dimmer fades on the resized window", [&] { dimmer().color.a = 0.05f; }, true},
            {"the dimmer and its pop-up are gone", [&] { list.Items().resize(under); }, false},
        };
        renderer->Render(list);
        for (const Step& step : steps) {
            step.change();
            renderer->Render(list);
            ASSERT_TRUE(renderer->LastRenderPresented()) << step.name;
            EXPECT_EQ(renderer->LastFrameReusedUnderDimmer(), step.reused) << step.name;
            Bitmap shown = Shown();
            // A renderer of its own draws the list as its first frame: whole, from nothing.
            auto reference = SdlRenderer::Create(*referenceWindow, sprites, text, error, RendererChoice::Software);
            ASSERT_NE(reference, nullptr) << error;
            reference->Render(list);
            EXPECT_FALSE(reference->LastFrameReusedUnderDimmer());
            fs::path path = fs::temp_directory_path() / ("parlor-sdl-reference-" + std::to_string(::getpid()) + ".png");
            ASSERT_TRUE(reference->SaveWindowPng(path.string(), error)) << error;
            auto redrawn = Bitmap::Load(path.string());
            fs::remove(path);
            ASSERT_TRUE(redrawn);
            ASSERT_EQ(shown.Width(), redrawn->Width()) << step.name;
            ASSERT_EQ(shown.Height(), redrawn->Height()) << step.name;
            // A dimmer drawn as a blended fill over the copy, and one folded into the colours
            // under it (the fresh renderer's), agree up to a rounding level.
            EXPECT_LE(StalePixels(shown, *redrawn), 20) << step.name;
            EXPECT_LT(MeanDifference(shown, *redrawn, 0, 0, shown.Width(), shown.Height()), 1.0) << step.name;
        }
        EXPECT_TRUE(renderer->HoldsUnderDimmer());
        // Frames without a dimmer for a while drop the copy.
        for (int i = 0; i < 400 && renderer->HoldsUnderDimmer(); ++i) {
            list.Items()[1].color.r = i % 2 ? 0.3f : 0.4f;
            renderer->Render(list);
        }
        EXPECT_FALSE(renderer->HoldsUnderDimmer());
    }
}

// An item wholly outside the picture or its clip is left out before it is made ready to draw:
// no call; the frame looks as the list without it does.
TEST_F(SdlSoftwareRendererTest, AnItemOutsideThePictureOrItsClipIsNotDrawn) {
    DrawItem clip = AxisQuad(0, 0, 540, 300, Color::White());
    clip.kind = DrawKind::PushClip;
    DrawItem pop;
    pop.kind = DrawKind::PopClip;
    const DrawItem shown = AxisQuad(100, 100, 200, 200, {0.3f, 0.6f, 0.4f, 1});
    struct Case {
        const char* name;
        std::vector<DrawItem> items;
    };
    const std::vector<Case> cases = {
        {"right of the picture", {AxisQuad(600, 100, 700, 200, {0.9f, 0.5f, 0.2f, 1}, "capsule")}},
        {"above the picture", {AxisQuad(100, -300, 200, -200, {0.9f, 0.5f, 0.2f, 1}, "capsule")}},
        {"below its clip", {clip, AxisQuad(100, 400, 200, 500, {0.9f, 0.5f, 0.2f, 1}, "capsule"), pop}},
        {"a mesh below the picture", {PlainMeshRect(100, 1000, 200, 1100, {0.9f, 0.5f, 0.2f, 1})}},
    };
    list.Clear();
    list.Add(shown);
    renderer->Render(list);
    const int calls = renderer->LastFrameDrawCalls();
    const Bitmap alone = Shown();
    for (const Case& c : cases) {
        list.Clear();
        list.Add(shown);
        for (const DrawItem& item : c.items) list.Add(item);
        renderer->Invalidate();
        renderer->Render(list);
        EXPECT_EQ(renderer->LastFrameDrawCalls(), calls) << c.name;
        EXPECT_EQ(StalePixels(Shown(), alone), 0) << c.name;
    }
    // The same item moved into the picture is drawn.
    list.Clear();
    list.Add(shown);
    list.Add(AxisQuad(300, 100, 400, 200, {0.9f, 0.5f, 0.2f, 1}, "capsule"));
    renderer->Invalidate();
    renderer->Render(list);
    EXPECT_GT(renderer->LastFrameDrawCalls(), calls);
}

// Copies are written into the window by the renderer itself, blended four pixels at a time and
// the rest one by one: stretched ones, pictures drawn texel for pixel and text, at every width,
// cut by a clip at any pixel, tinted, translucent or faded, each pixel is what the rasteriser
// draws there.
TEST_F(SdlSoftwareRendererTest, CopiesWrittenIntoTheWindowBlendEveryPixelAsTheRasteriser) {
    for (int w = 1; w <= 12; ++w) {
        Bitmap picture(w, 24);  // see-through and opaque texels, drawn at their size
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t a = static_cast<uint8_t>(y < 12 ? 40 + 17 * x + 5 * y : 255);
                picture.SetPixel(x, y, {static_cast<uint8_t>(a * 3 / 4), static_cast<uint8_t>(a / 2), static_cast<uint8_t>(a / 5), a});
            }
        sprites.Add("texels " + std::to_string(w), picture);
    }
    struct Case {
        const char* name;
        float alpha;  // the tint's
        bool clipped;  // by a clip whose edges fall inside the copies
    };
    const Case cases[] = {{"opaque", 1, false}, {"faded", 0.55f, false}, {"opaque, clipped", 1, true}, {"faded, clipped", 0.4f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        list.Add(AxisQuad(20, 100, 520, 500, {0.8f, 0.3f, 0.2f, 1}));  // what they blend over
        DrawItem clip = AxisQuad(53, 100, 487, 433, Color::White());
        clip.kind = DrawKind::PushClip;
        if (c.clipped) list.Add(clip);
        // Widths 1 to 12 pixels across the tail of four, in rows of stretched see-through sprites.
        float x = 30;
        for (int w = 1; w <= 12; ++w) {
            list.Add(AxisQuad(x, 120, x + w, 300, {0.2f, 0.7f, 0.9f, c.alpha}, "circle"));
            list.Add(AxisQuad(x + 3, 320, x + 3 + 3 * w, 480, {0.9f, 0.9f, 0.4f, c.alpha}, "ring"));
            list.Add(AxisQuad(x, 200, x + w, 224, {0.5f, 1, 0.7f, c.alpha}, "texels " + std::to_string(w)));
            list.Add(AxisQuad(x + 4, 240, x + 4 + w, 264, {1, 1, 1, c.alpha}, "texels " + std::to_string(w)));
            x += 3.0f * w + 6;
        }
        DrawItem label = TextItem("Parlor 1234567890", 25, 400, 515, 460);
        label.color = {0.95f, 0.9f, 0.3f, c.alpha};
        list.Add(label);
        if (c.clipped) {
            DrawItem pop;
            pop.kind = DrawKind::PopClip;
            list.Add(pop);
        }
        ExpectEveryPixelAsTheRasteriser();
    }
}

// Untextured meshes are written into the window by the renderer itself: the pixels each triangle
// covers and their colours are the headless rasteriser's, a blended fan's shared edges covered
// once, within a clip or not.
TEST_F(SdlSoftwareRendererTest, MeshesWrittenIntoTheWindowCoverEveryPixelAsTheRasteriser) {
    // A fan of `sides` triangles around a centre, turned by `turn`: the faces of a field item.
    auto fan = [](Vector2 centre, float radius, int sides, float turn, Color rim, Color middle) {
        DrawItem item;
        item.kind = DrawKind::Mesh;
        item.vertices.push_back({centre, {0, 0}, middle});
        for (int k = 0; k < sides; ++k) {
            const float angle = turn + 6.2831853f * static_cast<float>(k) / static_cast<float>(sides);
            item.vertices.push_back({{centre.x + radius * std::cos(angle), centre.y + radius * 0.8f * std::sin(angle)}, {0, 0}, rim});
        }
        for (int k = 0; k < sides; ++k)
            item.indices.insert(item.indices.end(), {0u, static_cast<uint32_t>(1 + k), static_cast<uint32_t>(1 + (k + 1) % sides)});
        return item;
    };
    struct Case {
        const char* name;
        bool clipped;  // by a clip whose edges cut the meshes
    };
    for (const Case& c : {Case{"whole", false}, Case{"clipped", true}}) {
        SCOPED_TRACE(c.name);
        list.Clear();
        list.Add(AxisQuad(20, 100, 520, 500, {0.8f, 0.3f, 0.2f, 1}));  // what they blend over
        if (c.clipped) list.Add(parlor::test::PushClipItem(93.3f, 150.6f, 431.2f, 417.7f));
        for (int i = 0; i < 4; ++i) {
            const float x = 90.37f + 113.1f * static_cast<float>(i), turn = 0.31f * static_cast<float>(i);
            list.Add(fan({x, 180.6f}, 47.3f, 5 + i, turn, {0.2f, 0.6f, 0.9f, 1}, {0.2f, 0.6f, 0.9f, 1}));             // opaque, one colour
            list.Add(fan({x + 21.4f, 207.2f}, 39.7f, 6, turn, {0.1f, 0.1f, 0.2f, 0.45f}, {0.1f, 0.1f, 0.2f, 0.45f}));  // a shadow over it
            list.Add(fan({x, 330.2f}, 50.1f, 7 - i, turn, {0.9f, 0.8f, 0.1f, 1}, {0.1f, 0.9f, 0.4f, 1}));             // opaque, shaded
            list.Add(fan({x + 13.9f, 420.8f}, 44.6f, 8, turn, {1, 1, 1, 0}, {0.9f, 0.95f, 1, 0.85f}));                // a glow fading out
        }
        if (c.clipped) list.Add(parlor::test::PopClipItem());
        ExpectEveryPixelAsTheRasteriser();
    }
}

}  // namespace
