/*
 * Checks the outline that a render feature draws around objects on chosen rendering layers, mostly
 * by comparing single pixels of a finished picture. Two discs on a black background are the stage,
 * and each test adds the feature to the pipeline once its scene is ready. Screenshot builds the
 * frame into the shared list, rasterises it and returns the pixels. The draw list and the sprite
 * library's generation then tell how many rim pictures exist and whether one was made again. The
 * last test exercises the stencil buffer's bit rules directly.
 */
#include "Rendering/StencilOutlineFeature.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Rendering/RenderPipeline.h"
#include "Rendering/StencilBuffer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor {
namespace {

using engine::Rgba8;

constexpr Rgba8 kBackground{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kYellow{255, 255, 0, 255};

// A 400 x 400 window onto a camera of size 5 (40 pixels a unit). The selected red disc of
// radius about 39 pixels sits at (120, 200) on the outline layer; a blue one at (280, 200) not.
class StencilOutlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetBackgroundColor(engine::Color::Black());
        // The last argument is the layer mask. Layer bit 2 is the one the feature outlines by
        // default, so this disc is picked and the next, on bit 1, is not.
        selected = AddDisc("Selected", {-2, 0, 0}, {1, 0, 0, 1}, 2);
        other = AddDisc("Other", {2, 0, 0}, {0, 0, 1, 1}, 1);
        feature.SetOutlineMaterial(OutlineMaterial{{1, 1, 0, 1}, 6});
    }

    engine::SpriteRenderer* AddDisc(const char* name, engine::Vector3 at, engine::Color color, uint32_t layers) {
        engine::GameObject* object = scene.CreateObject(name);
        object->GetTransform().SetPosition(at);
        auto* disc = object->AddComponent<engine::SpriteRenderer>();
        disc->SetSprite("circle");
        disc->SetSize({2, 2});
        disc->SetColor(color);
        disc->SetRenderingLayerMask(layers);
        return disc;
    }

    // Draws a frame headless, writes it as a PNG and reads the picture back.
    engine::Bitmap Screenshot() {
        pipeline.BuildFrame(engine, list, 400, 400);
        engine::SoftwareRenderer renderer(sprites, text);
        // Nearest sampling keeps colours unblended, which lets the tests compare pixels for
        // equality.
        renderer.SetSampling(engine::SoftwareRenderer::Sampling::Nearest);
        renderer.Render(list);
        // The test's name and the process id are part of the file name, so tests running in
        // parallel do not overwrite each other's picture.
        auto path = std::filesystem::temp_directory_path() /
                    ("stencil-outline-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                     std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(renderer.SavePng(path.string()));
        auto picture = engine::Bitmap::Load(path.string());
        std::filesystem::remove(path);
        // A picture that cannot be loaded becomes an empty bitmap, which a test can catch by its
        // width before it reads pixels.
        return picture ? *picture : engine::Bitmap();
    }

    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::SpriteLibrary sprites;
    engine::TextService text;
    RenderPipeline pipeline{sprites, text};
    StencilOutlineFeature feature;
    engine::SpriteRenderer* selected = nullptr;
    engine::SpriteRenderer* other = nullptr;
    engine::DrawList list;
};

TEST_F(StencilOutlineTest, ScreenshotShowsARimAroundTheSelectedObjectOnly) {
    pipeline.AddFeature(feature);
    engine::Bitmap shot = Screenshot();
    ASSERT_EQ(shot.Width(), 400);
    EXPECT_EQ(shot.Pixel(120, 200), kRed) << "the object keeps its own colour";
    // 35 pixels from the centre, inside the radius of about 39. The rim takes the next 6, up to
    // about 45, so the points 43 and 44 out are yellow and the one 52 out is background.
    EXPECT_EQ(shot.Pixel(155, 200), kRed) << "no outline inside the silhouette";
    EXPECT_EQ(shot.Pixel(163, 200), kYellow) << "the rim, a few pixels out";
    EXPECT_EQ(shot.Pixel(120, 157), kYellow);
    EXPECT_EQ(shot.Pixel(80 - 4, 200), kYellow);
    EXPECT_EQ(shot.Pixel(172, 200), kBackground) << "the rim is only 6 pixels wide";
    EXPECT_EQ(shot.Pixel(280, 200), kBlue);
    EXPECT_EQ(shot.Pixel(280 + 43, 200), kBackground) << "the other disc is not on the outline layer";
    EXPECT_EQ(shot.Pixel(10, 10), kBackground);
}

// Frames whose silhouettes did not change reuse the rim (nothing is published again, which would
// make a window renderer draw it anew); a moved object or a replaced sprite makes a new one.
TEST_F(StencilOutlineTest, TheRimIsMadeAgainOnlyWhenTheSilhouettesChange) {
    pipeline.AddFeature(feature);
    const engine::Bitmap first = Screenshot();
    // The generation moves when a sprite is published, so an equal number after the second frame
    // means the rim was reused.
    const uint64_t published = sprites.Generation();
    const engine::Bitmap again = Screenshot();
    EXPECT_EQ(sprites.Generation(), published) << "the same rim is not published again";
    EXPECT_EQ(again.Data(), first.Data());

    selected->GetGameObject().GetTransform().SetPosition({-1.5f, 0, 0});  // 20 pixels right
    engine::Bitmap moved = Screenshot();
    EXPECT_EQ(moved.Pixel(163 + 20, 200), kYellow) << "the rim follows the object";
    // The disc's centre is now at x 140 and its rim starts near 95, so the old rim pixel at 76 has
    // to be clear again.
    EXPECT_EQ(moved.Pixel(80 - 4, 200), kBackground);

    // The same silhouettes drawn with a square sprite: a rim around the square's corner.
    engine::Bitmap square(16, 16);
    square.Fill({255, 255, 255, 255});
    // Replaces the picture under the key both discs already use, so the renderers are unchanged
    // and the new rim can come only from the sprite's content.
    sprites.Add("circle", square);
    engine::Bitmap cornered = Screenshot();
    // The moved sprite covers x 100 to 180 and y 160 to 240. This point is 3 pixels out both ways
    // from its corner, about 4.2 in all and within the rim. From the round disc's centre it is
    // about 61 pixels away, far beyond that rim.
    EXPECT_EQ(cornered.Pixel(100 - 3, 160 - 3), kYellow);
    EXPECT_EQ(moved.Pixel(100 - 3, 160 - 3), kBackground);
}

// Outlined objects whose rims cannot meet get a rim picture each: moving one publishes its own
// again and leaves the other's; brought close, they share one rim, and the pictures agree.
TEST_F(StencilOutlineTest, ObjectsApartGetARimEachAndAMovedOneMakesOnlyItsOwnAgain) {
    // Puts both discs on the outlined layer.
    other->SetRenderingLayerMask(2);
    pipeline.AddFeature(feature);
    const std::string first = feature.Pass()->SpriteKey(), second = first + "#2";
    // Collects the rim sprites in draw order. The second key begins with the first, so one prefix
    // test finds both.
    auto rims = [&] {
        std::vector<std::string> keys;
        for (const engine::DrawItem& item : list.Items())
            if (item.sprite.rfind(first, 0) == 0) keys.push_back(item.sprite);
        return keys;
    };
    engine::Bitmap apart = Screenshot();
    EXPECT_EQ(rims(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(apart.Pixel(163, 200), kYellow);
    EXPECT_EQ(apart.Pixel(280 + 43, 200), kYellow);
    EXPECT_EQ(apart.Pixel(200, 200), kBackground) << "nothing between them";

    uint64_t before = sprites.Generation();
    other->GetGameObject().GetTransform().SetPosition({2.5f, 0, 0});  // 20 pixels right
    engine::Bitmap moved = Screenshot();
    // A shift by whole pixels leaves the silhouette's shape as it was, so the existing picture is
    // simply drawn at another place.
    EXPECT_EQ(sprites.Generation(), before) << "the same rim, moved, is not published again";
    EXPECT_EQ(moved.Pixel(300 + 43, 200), kYellow);
    before = sprites.Generation();
    // 2.5 units are 100 pixels, which gives a radius of about 49 around x 300. The point at 353
    // therefore falls in the new rim.
    other->SetSize({2.5f, 2.5f});
    engine::Bitmap grown = Screenshot();
    EXPECT_EQ(sprites.ReplacedSince(before), std::vector<std::string>{second}) << "only the changed object's rim";
    EXPECT_EQ(grown.Pixel(300 + 53, 200), kYellow);
    EXPECT_EQ(grown.Pixel(163, 200), kYellow);

    // 10 pixels apart, their rims' regions meet: one rim, and the same picture as two rims
    // where they do not (the far sides).
    other->SetSize({2, 2});
    // 0.25 units put the centre at x 210, so the discs span about 80 to 160 and 170 to 250. Two
    // rims of 6 pixels do not fit side by side in a gap of 10.
    other->GetGameObject().GetTransform().SetPosition({0.25f, 0, 0});
    engine::Bitmap close = Screenshot();
    EXPECT_EQ(rims(), std::vector<std::string>{first});
    EXPECT_EQ(close.Pixel(80 - 4, 200), kYellow);
    EXPECT_EQ(close.Pixel(250 + 1, 200), kYellow);
    EXPECT_EQ(close.Pixel(161, 200), kYellow) << "between them, the rim of each";
    EXPECT_EQ(close.Pixel(168, 200), kYellow);
    // The first disc has not moved since the earlier picture, so its left side must match pixel
    // for pixel even though a shared rim now draws it.
    for (int y = 150; y < 250; ++y)
        for (int x = 60; x < 100; ++x) ASSERT_EQ(close.Pixel(x, y), apart.Pixel(x, y)) << x << ", " << y;
}

// A mesh of its vertices' colours alone is marked from its triangles' spans, not rasterised: its
// rim is the pixel-for-pixel rim of the same mesh drawn with an opaque texture (rasterised).
TEST_F(StencilOutlineTest, APlainMeshsRimIsTheRimOfItsRasterisedSilhouette) {
    // Takes the disc off the outlined layer, so the mesh's rim is the only yellow in the picture.
    selected->SetRenderingLayerMask(1);
    engine::GameObject* object = scene.CreateObject("Faces");
    // 0.13 and 0.37 units are 5.2 and 14.8 pixels, so the edges fall between pixel centres, where
    // two ways of covering a triangle are most likely to disagree.
    object->GetTransform().SetPosition({0.13f, 0.37f, 0});
    auto* mesh = object->AddComponent<engine::MeshRenderer2D>();
    mesh->SetRenderingLayerMask(2);
    mesh->SetOrderInLayer(2);
    // A fan of seven faces, turned off the axes, shaded one by one, and a sliver.
    std::vector<engine::Vector2> corners{{0, 0}};
    std::vector<uint32_t> indices;
    std::vector<engine::Color> colors{{0.9f, 0.2f, 0.3f, 1}};
    for (int k = 0; k < 7; ++k) {
        const float angle = 0.4f + 6.2831853f * static_cast<float>(k) / 7;
        corners.push_back({1.3f * std::cos(angle), 0.9f * std::sin(angle)});
        // Every other corner is partly transparent, so the comparison also covers marking where
        // the alpha is below 1.
        colors.push_back({0.2f + 0.1f * static_cast<float>(k), 0.5f, 0.4f, k % 2 == 0 ? 1.0f : 0.6f});
        // Vertex 0 is the hub and 1 to 7 are the ring. The remainder closes the fan: the last
        // face, with k at 6, uses 0, 7 and 1.
        indices.insert(indices.end(), {0u, static_cast<uint32_t>(1 + k), static_cast<uint32_t>(1 + (k + 1) % 7)});
    }
    corners.push_back({1.9f, -1.2f});
    colors.push_back({1, 1, 1, 1});
    // Vertex 8 is the point added after the ring; with the ring's first two corners it forms the
    // thin triangle.
    indices.insert(indices.end(), {1u, 2u, 8u});
    mesh->SetMesh(corners, indices, colors);
    pipeline.AddFeature(feature);
    const engine::Bitmap spans = Screenshot();
    int rim = 0;
    for (int y = 0; y < spans.Height(); ++y)
        for (int x = 0; x < spans.Width(); ++x) rim += spans.Pixel(x, y) == kYellow ? 1 : 0;
    // Without this check two pictures that both lack a rim would also count as equal.
    EXPECT_GT(rim, 1000) << "a rim around the faces";
    // A white texture leaves the vertex colours as they are, so the way the silhouette is marked
    // is what differs between the two pictures.
    mesh->SetSprite("white");
    const engine::Bitmap rasterised = Screenshot();
    ASSERT_EQ(spans.Width(), rasterised.Width());
    int differ = 0;
    for (int y = 0; y < spans.Height(); ++y)
        for (int x = 0; x < spans.Width(); ++x) differ += spans.Pixel(x, y) == rasterised.Pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differ, 0);
}

TEST_F(StencilOutlineTest, TheStencilCoversHiddenPartsOfTheSilhouette) {
    // A green bar over the right half of the selected disc, drawn above it.
    engine::GameObject* bar = scene.CreateObject("Bar");
    bar->GetTransform().SetPosition({-1.5f, 0, 0});
    auto* cover = bar->AddComponent<engine::SpriteRenderer>();
    cover->SetSize({1, 3});  // screen x 120..160, y 140..260
    cover->SetColor({0, 1, 0, 1});
    // Above the disc's order, so the bar hides part of the disc but not the rim, which is drawn
    // after both.
    cover->SetOrderInLayer(1);
    pipeline.AddFeature(feature);
    engine::Bitmap shot = Screenshot();
    EXPECT_EQ(shot.Pixel(140, 200), kGreen) << "hidden part of the disc: marked, so no outline over the bar";
    // 30 right and 29 down from the centre is about 41.7 pixels, between the disc's edge and the
    // rim's end at about 45. The next point is about 58 away and shows the bar again.
    EXPECT_EQ(shot.Pixel(150, 229), kYellow) << "just outside the disc the rim runs over the bar";
    EXPECT_EQ(shot.Pixel(150, 250), kGreen);
    EXPECT_EQ(shot.Pixel(100, 200), kRed);
}

TEST_F(StencilOutlineTest, WithoutAMaterialNoPassIsAdded) {
    feature.SetOutlineMaterial(std::nullopt);
    pipeline.AddFeature(feature);
    engine::Bitmap shot = Screenshot();
    // The rim would be a third item in the list, so a count of 2 shows that the feature added
    // nothing to draw.
    EXPECT_EQ(list.Size(), 2u) << "the two discs only";
    EXPECT_EQ(shot.Pixel(163, 200), kBackground);
}

TEST_F(StencilOutlineTest, TheLayerMaskPicksTheObjects) {
    struct Case {
        uint32_t selectedLayers, otherLayers;
        bool selectedOutlined, otherOutlined;
    };
    // One shared bit is enough: 3 and 6 both contain bit 2, as does the full mask, while 1 and 4
    // do not.
    const Case cases[] = {{2, 1, true, false}, {1, 1, false, false}, {2, 3, true, true}, {6, 0xffffffff, true, true}, {4, 1, false, false}};
    for (const Case& c : cases) {
        selected->SetRenderingLayerMask(c.selectedLayers);
        other->SetRenderingLayerMask(c.otherLayers);
        pipeline.AddFeature(feature);
        engine::Bitmap shot = Screenshot();
        EXPECT_EQ(shot.Pixel(163, 200) == kYellow, c.selectedOutlined) << c.selectedLayers << " / " << c.otherLayers;
        // 323 is 43 pixels right of the other disc's centre at 280, the same distance as 163 is
        // from the selected one.
        EXPECT_EQ(shot.Pixel(323, 200) == kYellow, c.otherOutlined) << c.selectedLayers << " / " << c.otherLayers;
    }
}

TEST_F(StencilOutlineTest, PassesRunAtTheirEventInTheFrame) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The canvas image is drawn after the world, so the frame holds four items: two discs, the
    // badge and the rim. It separates a rim placed after the opaque objects from one placed at the
    // very end.
    canvas->CreateChild("Badge")->AddComponent<engine::Image>();
    pipeline.AddFeature(feature);
    struct Case {
        RenderPassEvent event;
        size_t index;  // of the rim among: discs, rim or badge, in frame order
    };
    for (const Case& c : {Case{RenderPassEvent::BeforeRenderingOpaques, 0}, Case{RenderPassEvent::AfterRenderingOpaques, 2},
                          Case{RenderPassEvent::AfterRendering, 3}}) {
        // Set after the feature was added, so the event has to be taken up when the next frame is
        // built.
        feature.SetRenderPassEvent(c.event);
        pipeline.BuildFrame(engine, list, 400, 400);
        ASSERT_EQ(list.Size(), 4u);
        EXPECT_EQ(list.Items()[c.index].sprite, feature.Pass()->SpriteKey()) << static_cast<int>(c.event);
    }
}

TEST_F(StencilOutlineTest, DisposingOneFeatureLeavesAnotherWorking) {
    StencilOutlineFeature second;
    second.SetOutlineMaterial(OutlineMaterial{{1, 1, 0, 1}, 6});
    // Gives the second feature a layer of its own. The other disc is moved there, so each feature
    // has exactly one disc to outline.
    second.SetOutlineRenderingLayerMask(4);
    other->SetRenderingLayerMask(4);
    pipeline.AddFeature(feature);
    pipeline.AddFeature(second);
    pipeline.RemoveFeature(feature);
    // Removal drops the feature's pass, so callers must expect a null pointer from then on.
    EXPECT_EQ(feature.Pass(), nullptr);
    engine::Bitmap shot = Screenshot();
    EXPECT_EQ(shot.Pixel(163, 200), kBackground);
    EXPECT_EQ(shot.Pixel(323, 200), kYellow);
}

TEST(StencilBuffer, ReplaceWritesOnlyMaskedBitsAndNotEqualReadsOnlyMaskedBits) {
    StencilBuffer stencil(2, 1);
    stencil.Replace(0, 0, 64, 64);
    EXPECT_EQ(stencil.At(0, 0), 64);
    // Only the lowest bit may be written: 64 keeps its high bit and takes the low bit of 0xff,
    // giving 65.
    stencil.Replace(0, 0, 0xff, 0x01);
    EXPECT_EQ(stencil.At(0, 0), 65) << "bits outside the write mask stay";
    // Both sides are masked before comparing. 65 and 64 agree in bit 64, so they count as equal
    // here, while the untouched neighbour lacks that bit and differs.
    EXPECT_FALSE(stencil.NotEqual(0, 0, 64, 64));
    EXPECT_TRUE(stencil.NotEqual(1, 0, 64, 64));
    EXPECT_TRUE(stencil.NotEqual(0, 0, 64, 0xff)) << "65 differs from 64 over all bits";
    EXPECT_FALSE(stencil.NotEqual(1, 0, 64, 0)) << "an empty read mask compares nothing";
}

}  // namespace
}  // namespace parlor
