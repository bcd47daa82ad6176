#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BottlePictureFixture.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"
#include "Game/Minigames/LiquidSort/Bottle/PourStreamController.h"

namespace parlor::liquidsort::pourshot {
namespace {

using engine::Color;
using engine::Rgba8;
using engine::Vector3;
using test::kBlue;
using test::kRed;

constexpr Color kBackground{0.1f, 0.1f, 0.15f, 1};
constexpr int kSize = 480;
constexpr float kCameraSize = 6;

// Liquid seen through the glass or the bare stream: the hue is what tells them apart here.
bool Reddish(Rgba8 p) { return p.r > 150 && p.g < 110 && p.b < 110; }
bool Bluish(Rgba8 p) { return p.b > 150 && p.r < 110; }

// A pour drawn mid-way.
class PourScreenshotTest : public test::BottlePictureTest {
protected:
    PourScreenshotTest() : BottlePictureTest(kCameraSize, kSize, kBackground) {}
    Rgba8 At(Vector3 world) const { return BottlePictureTest::At(world.x, world.y); }
};

TEST_F(PourScreenshotTest, MidPourTheTiltedSourceStreamsItsColourIntoTheRisingTarget) {
    BottleController& source = MakeBottle({kBlue, kBlue, kRed, kRed}, Vector3{-3.5f, -2, 0});
    BottleController& destination = MakeBottle(Vector3{2, -2.5f, 0});
    source.waveController->enableRandomization = false;
    destination.waveController->enableRandomization = false;
    Tick();
    engine::Task<void> pour = source.ExecutePourAnimationAsync(destination, 2, nullptr);
    // Past the move (18) and the stream's travel (6), half-way through the fill.
    Tick(18 + 6 + 12);
    MultiPourReceiver& receiver = *destination.PourReceiver();
    ASSERT_TRUE(receiver.HasFlowingSessions());
    Render(kSize, "pour_mid_pour");

    // The source tilted clockwise towards the target, its lip above the target's neck.
    const float tilt = source.GetTransform().Rotation();
    EXPECT_LT(tilt, -57.0f);
    EXPECT_GT(tilt, -82.0f);
    EXPECT_TRUE(Bluish(At(source.GetTransform().TransformPoint({0, -1.2f, 0})))) << "what stays in the source";

    // The stream: red from the lip (under the source's glass, drawn over it) and down the fall into the target.
    const PourStreamController* stream = nullptr;
    for (PourStreamController* s : destination.GetGameObject().GetComponentsInChildren<PourStreamController>())
        if (s->IsActive()) stream = s;
    ASSERT_NE(stream, nullptr);
    const auto& points = stream->Points();
    ASSERT_EQ(points.size(), 13u);
    const Vector3 lip = source.GetTransform().TransformPoint({source.neckOffset.x + source.pourExitOffset.x,
                                                               source.neckOffset.y + source.pourExitOffset.y, 0});
    EXPECT_NEAR(points[0].x, lip.x, 1e-3f) << "the stream leaves the source's lower lip";
    EXPECT_NEAR(points[0].y, lip.y, 1e-3f);
    const float neckY = destination.GetNeckWorldPosition().y;
    for (float f : {0.2f, 0.5f, 0.8f}) {
        const Vector3 fall{points[11].x, neckY + (points[12].y - neckY) * f, 0};
        EXPECT_TRUE(Reddish(At(fall))) << "the fall at " << f;
    }
    EXPECT_NEAR(points[11].x, destination.GetTransform().Position().x, 1e-4f);

    // The target's surface part-way up, waving, with liquid below it and none well above it.
    const float surface = receiver.CurrentSurfaceRatio();
    EXPECT_GT(surface, 0.05f);
    EXPECT_LT(surface, 0.45f);
    const auto layers = destination.LiquidLayers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_GT(layers[0]->waveOffset, 0.0f) << "the landing started a wave";
    const float bottomY = -2.5f - 1.5f, surfaceY = bottomY + surface / 1.0f * 3.5f;
    EXPECT_TRUE(Reddish(At({1.3f, bottomY + 0.1f, 0}))) << "filled at the bottom";
    EXPECT_TRUE(Reddish(At({2.7f, (bottomY + surfaceY) / 2, 0}))) << "filled below the surface";
    EXPECT_FALSE(Reddish(At({1.3f, surfaceY + 1.2f, 0}))) << "empty well above it";
    EXPECT_FALSE(Reddish(At({-3, 3, 0}))) << "the background";

    for (int i = 0; i < 120 && !pour.IsCompleted(); ++i) Tick();
    EXPECT_TRUE(pour.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace parlor::liquidsort::pourshot
