/*
 * Checks the frost effect in two ways: as a render feature that adds one picture over the world,
 * and as the picture generator by itself. Draw builds a frame into the shared draw list and
 * rasterises it, so a test can inspect both the list and the pixels afterwards. The sprite
 * library's contents and generation show whether a picture was computed and published, which
 * should happen only when something it depends on changes.
 */
#include "Rendering/FullScreenFreezeFeature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Rendering/FrostPicture.h"
#include "Rendering/RenderPipeline.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor {
namespace {

// A 200 x 300 frame onto a camera of size 5 (30 pixels a unit) with a grey square in the middle.
class FullScreenFreezeFeatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetBackgroundColor({0.2f, 0.2f, 0.2f, 1});
        auto* board = scene.CreateObject("Board")->AddComponent<engine::SpriteRenderer>();
        board->SetSprite("white");
        // Two units are 60 pixels, so the square covers x 70 to 130 and y 120 to 180, and the
        // sampled pixel (100, 150) lies in its centre.
        board->SetSize({2, 2});
        board->SetColor({0.5f, 0.5f, 0.5f, 1});
        pipeline.AddFeature(feature);
    }

    engine::Bitmap Draw() {
        pipeline.BuildFrame(engine, list, 200, 300);
        engine::SoftwareRenderer renderer(sprites, text);
        renderer.Render(list);
        return renderer.GetBitmap();
    }
    size_t FrostItems() const {
        return static_cast<size_t>(std::count_if(list.Items().begin(), list.Items().end(),
                                                 [](const engine::DrawItem& item) { return item.sprite == FullScreenFreezePass::SpriteKey; }));
    }

    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::SpriteLibrary sprites{32};
    engine::TextService text;
    // Members are initialised in declaration order, so the sprites and text handed to the pipeline
    // have to stand above it, just as the engine stands above the scene reference.
    RenderPipeline pipeline{sprites, text};
    FullScreenFreezeFeature feature;
    engine::DrawList list;
};

TEST_F(FullScreenFreezeFeatureTest, InactiveItDrawsNothingActiveItFrostsTheEdgesAndLeavesTheMiddle) {
    const engine::Bitmap plain = Draw();
    // Counted while the feature is off, as the baseline for the one extra item when on and for its
    // removal at the end.
    const size_t plainItems = list.Size();
    EXPECT_EQ(FrostItems(), 0u);
    EXPECT_FALSE(sprites.Has(FullScreenFreezePass::SpriteKey)) << "an inactive feature computes nothing";

    feature.SetActive(true);
    const engine::Bitmap frozen = Draw();
    ASSERT_EQ(list.Size(), plainItems + 1) << "one stretched picture";
    EXPECT_EQ(list.Items().back().sprite, FullScreenFreezePass::SpriteKey) << "after the world";
    // Two pixels from the left edge at half height, well outside the square, so the comparison is
    // against the plain background. That is 0.2 of 255, or 51, so the frosted blue has to exceed
    // 111.
    const engine::Rgba8 edge = frozen.Pixel(2, 150), before = plain.Pixel(2, 150);
    EXPECT_GT(edge.b, before.b + 60) << "icy blue at the edge";
    EXPECT_GT(edge.b, edge.r);
    const engine::Rgba8 corner = frozen.Pixel(2, 2);
    EXPECT_GE(corner.b, edge.b) << "the corners freeze at least as much";
    const engine::Rgba8 middle = frozen.Pixel(100, 150), clear = plain.Pixel(100, 150);
    // The three channel differences are added up, so a total of 6 allows about two steps for each
    // channel.
    EXPECT_LE(std::abs(middle.r - clear.r) + std::abs(middle.g - clear.g) + std::abs(middle.b - clear.b), 6) << "the board stays readable";

    feature.SetActive(false);
    Draw();
    EXPECT_EQ(list.Size(), plainItems);
}

TEST_F(FullScreenFreezeFeatureTest, ThePictureIsComputedOnlyWhenAPropertyOrTheFrameSizeChanges) {
    feature.SetActive(true);
    // A reference to the material the pass reads, so the values set below take effect on the next
    // frame.
    ShaderMaterial& material = feature.PassMaterial();
    Draw();
    Draw();
    Draw();
    ASSERT_NE(feature.Pass(), nullptr);
    EXPECT_EQ(feature.Pass()->PictureCount(), 1);
    const uint64_t generation = sprites.Generation();

    material.SetFloat(ShaderMaterial::PropertyToId(FullScreenFreezeFeature::MaskSizeProperty), 0.3f);
    const engine::Bitmap wider = Draw();
    EXPECT_EQ(feature.Pass()->PictureCount(), 2);
    EXPECT_GT(sprites.Generation(), generation);
    // Width and height are swapped, so the pixel count is the same and the shape alone calls for a
    // new picture.
    pipeline.BuildFrame(engine, list, 300, 200);
    EXPECT_EQ(feature.Pass()->PictureCount(), 3) << "a new frame size";

    // The feature itself is still active here, so the missing item is due to the material's
    // switch.
    material.SetFloat(ShaderMaterial::PropertyToId(FullScreenFreezeFeature::EnabledProperty), 0);
    Draw();
    EXPECT_EQ(FrostItems(), 0u) << "\"_enabled\" off draws nothing";
}

TEST(FrostPictureTest, IsSmallDeterministicAndClearInTheMiddle) {
    const FrostPicture::Look look;
    const engine::Bitmap a = FrostPicture::Draw(look, 1080, 1920);
    EXPECT_EQ(a.Height(), FrostPicture::MaxSide);
    // The longer side is reduced to MaxSide and the other in proportion: 1920 shrinks to 240, an
    // eighth, and 1080 to 135. That puts the centre at (67, 120).
    EXPECT_EQ(a.Width(), 135);
    EXPECT_EQ(a.Data(), FrostPicture::Draw(look, 1080, 1920).Data());
    EXPECT_EQ(a.Pixel(67, 120).a, 0);
    EXPECT_GT(a.Pixel(0, 120).a, 150);
    // The extra 1 leaves room for rounding to a whole alpha step.
    EXPECT_LE(a.Pixel(0, 0).a, static_cast<int>(FrostPicture::MaxOpacity * 255 + 1)) << "never opaque";
    FrostPicture::Look none = look;
    none.alpha = 0;
    const engine::Bitmap clear = FrostPicture::Draw(none, 100, 100);
    for (int y = 0; y < clear.Height(); ++y)
        for (int x = 0; x < clear.Width(); ++x) ASSERT_EQ(clear.Pixel(x, y).a, 0);
}

}  // namespace
}  // namespace parlor
