/*
 * Checks a single liquid layer: when its fields reach the renderer's property block, how its fill
 * animates, and how a hidden unit's marker is placed and revealed. Each test changes the layer,
 * ticks a known number of frames at 1/60 s, and reads back both the field and the pushed value.
 * The two can differ, since writing a field does not push it by itself. The reveal tests count
 * frames exactly, so the order and lengths of the steps are part of what they fix.
 */
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BottleFixture.h"
#include "engine/world/MaterialPropertyBlock.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {
namespace {

using engine::MaterialPropertyBlock;
using test::kBlue;
using test::kRed;

// Reads what the renderer was given, not the layer's field, which is how the tests tell an edit
// from a push.
float Pushed(const LiquidController& layer, const char* name) {
    return layer.Renderer()->PropertyBlock().GetFloat(MaterialPropertyBlock::PropertyToId(name));
}

// One layer from the game's template under a plain parent standing for the bottle's container.
class LiquidControllerTest : public test::BottleTest {
protected:
    LiquidControllerTest() {
        parent = engine->Scenes().ActiveScene().CreateObject("Container");
        layer = engine->Templates().Instantiate(BottleTemplates::LiquidLayer, parent)->GetComponent<LiquidController>();
        // No bottle owns this layer, so the test sets the band's size itself; the expected marker
        // position and pushed sizes rest on these numbers.
        layer->spriteHeight = 3.5f;
        layer->spriteWidth = 2;
    }
    engine::GameObject* parent = nullptr;
    LiquidController* layer = nullptr;
};

TEST_F(LiquidControllerTest, TheFourteenValuesArePushedOnlyWhenDirty) {
    layer->liquidColor = kBlue;
    layer->showEllipse = true;
    Tick();
    const MaterialPropertyBlock& block = layer->Renderer()->PropertyBlock();
    // Thirteen floats, with the colour checked apart as the fourteenth value. Flags are pushed as
    // 1 or 0. The fill of 0.5 and the wave settings are not set by this test, so it also fixes the
    // values a new layer starts with.
    const struct {
        const char* name;
        float value;
    } floats[] = {{"_FillAmount", 0.5f},       {"_SpriteHeight", 3.5f},     {"_SpriteWidth", 2},          {"_CurveDepth", 0.07f},
                  {"_ShowEllipse", 1},         {"_SameColorAbove", 0},      {"_RotationAngle", 0},        {"_WaveOffset", 0},
                  {"_WavePhase", 0},           {"_WaveMinRotationScale", 0.5f}, {"_WaveFrequency", 3.14159f}, {"_WaveFrequency2", 7.85398f},
                  {"_WaveAmplitudeRatio", 0.3f}};
    for (const auto& f : floats) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(block.HasFloat(MaterialPropertyBlock::PropertyToId(f.name)));
        EXPECT_FLOAT_EQ(block.GetFloat(MaterialPropertyBlock::PropertyToId(f.name)), f.value);
    }
    EXPECT_EQ(block.GetColor(MaterialPropertyBlock::PropertyToId("_Color")), kBlue);
    EXPECT_FALSE(layer->Renderer()->Indices().empty()) << "the pushed values became the drawn mesh";
    EXPECT_FALSE(layer->IsDirty());

    // Code that writes a field directly must call MarkDirty for the next frame to push it, or
    // ForceUpdate to push it straight away.
    layer->fillAmount = 0.8f;
    Tick(3);
    EXPECT_FLOAT_EQ(Pushed(*layer, "_FillAmount"), 0.5f) << "an edit alone pushes nothing";
    layer->MarkDirty();
    Tick();
    EXPECT_FLOAT_EQ(Pushed(*layer, "_FillAmount"), 0.8f);

    layer->fillAmount = 0.3f;
    layer->ForceUpdate();
    EXPECT_FLOAT_EQ(Pushed(*layer, "_FillAmount"), 0.3f) << "forced: at once, without a frame";
}

TEST_F(LiquidControllerTest, TurningTheBottlePushesItsAngleInTheWorld) {
    Tick();
    // No MarkDirty here: the layer notices the turn of its parent by itself. The angle is wrapped,
    // so -30 becomes 330 and 400 becomes 40.
    parent->GetTransform().SetLocalRotation(-30);
    Tick();
    EXPECT_NEAR(Pushed(*layer, "_RotationAngle"), 330, 1e-3f) << "degrees from 0 to 360";
    parent->GetTransform().SetLocalRotation(400);
    Tick();
    EXPECT_NEAR(Pushed(*layer, "_RotationAngle"), 40, 1e-3f);
}

TEST_F(LiquidControllerTest, TheFillAnimatesLinearlyAndADurationOfZeroLastsOneFrame) {
    int completions = 0;
    // The fill starts at 0.5 and half a second is 30 frames, so after 15 it stands at 0.5 + 0.5 *
    // 0.5 = 0.75.
    layer->AnimateFillTo(1, 0.5f, [&] { ++completions; });
    EXPECT_TRUE(layer->IsAnimatingFill());
    Tick(15);
    EXPECT_NEAR(layer->fillAmount, 0.75f, 1e-4f);
    EXPECT_NEAR(Pushed(*layer, "_FillAmount"), 0.75f, 1e-4f) << "each step is pushed";
    EXPECT_EQ(completions, 0);
    Tick(15);
    EXPECT_FLOAT_EQ(layer->fillAmount, 1);
    EXPECT_FALSE(layer->IsAnimatingFill());
    // Extra frames after the end would show a callback that fires again.
    Tick(5);
    EXPECT_EQ(completions, 1) << "called once";

    layer->AnimateFillTo(0.25f, 0, [&] { ++completions; });
    Tick();
    EXPECT_FLOAT_EQ(layer->fillAmount, 0.25f);
    EXPECT_FALSE(layer->IsAnimatingFill());
    EXPECT_EQ(completions, 2);
}

TEST_F(LiquidControllerTest, TheMarkerSitsInTheMiddleOfItsBand) {
    layer->fillAmount = 0.5f;
    // The last argument is the lower edge of the band, and fillAmount is its upper edge. The
    // middle is (0.25 + 0.5) / 2 = 0.375 of the height, which puts the marker at -1.75 + 1.3125 =
    // -0.4375.
    layer->EnableHiddenSprite(true, true, 0.25f);
    engine::SpriteRenderer* marker = layer->HiddenSprite();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    EXPECT_NEAR(marker->GetTransform().Position().y, -1.75f + 3.5f * 0.375f, 1e-5f);
    layer->EnableHiddenSprite(false, true, 0);
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
}

TEST_F(LiquidControllerTest, TheRevealFadesTheMarkerAndTweensTheColour) {
    layer->liquidColor = test::kHidden;
    layer->EnableHiddenSprite(true, true, 0);
    engine::SpriteRenderer* marker = layer->HiddenSprite();
    engine::ParticleEmitter* particles = layer->HiddenParticles();
    const float markerAlpha = marker->GetColor().a;
    // Two timelines start together: the marker fades and is later switched off, while the colour
    // changes. The task completes with the colour, so it ends while the marker object is still on.
    engine::Task<void> reveal = layer->RevealHidden(kRed, false);

    Tick(9);
    EXPECT_LT(marker->GetColor().a, markerAlpha);
    EXPECT_GT(marker->GetColor().a, 0) << "still fading";
    Tick();
    EXPECT_EQ(marker->GetColor().a, 0) << "gone after 1/6 s, 10 frames";
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf()) << "the timeline holds half a second before hiding it";
    Tick(7);
    // Frame 17 of 18: the colour is still on its way.
    EXPECT_FALSE(reveal.IsCompleted());
    EXPECT_NE(layer->liquidColor, kRed);
    Tick();
    EXPECT_EQ(layer->liquidColor, kRed) << "the colour took 0.3 s, 18 frames";
    EXPECT_TRUE(reveal.IsCompletedSuccessfully());
    // The colour lands in the field on one frame and reaches the renderer on the next.
    Tick();
    EXPECT_EQ(layer->Renderer()->PropertyBlock().GetColor(MaterialPropertyBlock::PropertyToId("_Color")), kRed) << "pushed the frame after";
    // This makes 43 frames in all, past the 10 of fading and 30 of holding after which the marker
    // goes.
    Tick(24);
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
    EXPECT_FALSE(particles->GetGameObject().ActiveSelf()) << "a reveal without particles leaves them alone";
    EXPECT_EQ(particles->ParticleCount(), 0u);
}

TEST_F(LiquidControllerTest, ARevealWithParticlesPlaysThemUntilTheMarkerGoes) {
    layer->EnableHiddenSprite(true, true, 0);
    engine::ParticleEmitter* particles = layer->HiddenParticles();
    layer->RevealHidden(kRed, true).Forget();
    EXPECT_TRUE(particles->GetGameObject().ActiveSelf()) << "at once";
    Tick(2);
    EXPECT_GT(particles->ParticleCount(), 0u);
    // 42 frames in all, just past the 40 the marker's timeline takes.
    Tick(40);
    EXPECT_FALSE(particles->GetGameObject().ActiveSelf());
    EXPECT_FALSE(layer->HiddenSprite()->GetGameObject().ActiveSelf());
}

TEST_F(LiquidControllerTest, WithoutAMarkerTheMarkerOperationsDoNothing) {
    // An object with just a renderer and the controller, with no marker or particle children.
    engine::GameObject* bare = parent->CreateChild("Bare");
    auto* renderer = bare->AddComponent<engine::MeshRenderer2D>();
    auto* plain = bare->AddComponent<LiquidController>();
    plain->EnableHiddenSprite(true, true, 0);
    engine::Task<void> reveal = plain->RevealHidden(kRed, true);
    // The colour change still runs its 18 frames and completes, so code awaiting a reveal does not
    // hang on a layer without a marker.
    Tick(19);
    EXPECT_TRUE(reveal.IsCompletedSuccessfully());
    EXPECT_EQ(plain->liquidColor, kRed);
    EXPECT_EQ(plain->Renderer(), renderer) << "the renderer on its own object";
}

}  // namespace
}  // namespace parlor::liquidsort
