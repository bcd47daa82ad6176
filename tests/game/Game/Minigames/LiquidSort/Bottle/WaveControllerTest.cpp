/*
 * Checks how moving or turning a bottle stirs its liquid's surface and how the wave dies down.
 * Motion within a frame raises the amplitude, up to a cap of 0.1 by default, and it then decays by
 * a factor of e to the minus three a second until it drops to exactly zero. Waves can also be
 * triggered and stopped directly, and two settings can be overridden for a while and put back.
 * Frames last a sixtieth of a second unless a test passes another length.
 */
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BottleFixture.h"
#include "engine/core/Random.h"

namespace parlor::liquidsort {
namespace {

constexpr float kTwoPi = 6.28318530718f;

class WaveControllerTest : public test::BottleTest {
protected:
    WaveControllerTest() {
        object = engine->Scenes().ActiveScene().CreateObject("Bottle");
        wave = object->AddComponent<WaveController>();
        // Random variation is off so that amplitudes can be compared with exact figures. The Tick
        // gives the component one frame at rest before a test moves the bottle.
        wave->enableRandomization = false;
        Tick();
    }
    // Moves the bottle by `distance` within one frame.
    void Shake(float distance) {
        // Each call moves on from the current position in the same direction, so a row of shakes
        // is a steady motion and not a shaking back and forth.
        engine::Vector3 p = object->GetTransform().Position();
        object->GetTransform().SetPosition({p.x + distance, p.y, p.z});
        Tick();
    }
    engine::GameObject* object = nullptr;
    WaveController* wave = nullptr;
};

TEST_F(WaveControllerTest, AStrongShakePeaksAtTheCapAndDecaysByEToTheMinusThreeASecond) {
    Shake(1);  // 60 units a second: far past the cap
    float peak = wave->CurrentAmplitude();
    for (int i = 0; i < 5; ++i) {
        Tick();
        peak = std::max(peak, wave->CurrentAmplitude());
    }
    EXPECT_LE(peak, wave->maxAmplitude);
    // A single frame of decay takes 0.1 to about 0.0951, which still passes.
    EXPECT_GT(peak, 0.095f);
    EXPECT_TRUE(wave->IsActive());
    Tick(55);  // one second after the shake
    EXPECT_NEAR(wave->CurrentAmplitude(), 0.1f * std::exp(-3.0f), 0.0005f);
}

TEST_F(WaveControllerTest, AFadedWaveIsExactlyZero) {
    Shake(1);
    int frames = 0;
    // The wave should fade in about 1.54 seconds, or 92 frames; the limit of 600 only stops the
    // loop if it never does.
    while (wave->CurrentAmplitude() >= WaveController::AmplitudeThreshold && frames < 600) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(wave->CurrentAmplitude(), 0.0f);
    EXPECT_FALSE(wave->IsActive());
    EXPECT_NEAR(frames / 60.0f, std::log(100.0f) / 3, 0.05f) << "0.1 falls under 0.001 after ln(100) / 3 s";
    Tick(30);
    EXPECT_EQ(wave->CurrentAmplitude(), 0.0f) << "the target went with it: nothing comes back";
}

TEST_F(WaveControllerTest, SlowMovesAndTinyFramesLeaveTheSurfaceStill) {
    for (int i = 0; i < 30; ++i) Shake(0.005f);  // 0.3 units a second, under the threshold
    EXPECT_EQ(wave->CurrentAmplitude(), 0.0f);

    Shake(1);
    const float amplitude = wave->CurrentAmplitude(), phase = wave->Phase();
    // Frames this short are skipped altogether: neither decay nor phase moves on, hence the exact
    // comparisons.
    Tick(3, 0.00005f);
    EXPECT_EQ(wave->CurrentAmplitude(), amplitude);
    EXPECT_EQ(wave->Phase(), phase);
}

TEST_F(WaveControllerTest, TurningFeedsTheWaveToo) {
    object->GetTransform().SetRotation(350);
    Tick();
    const float fromTurn = wave->CurrentAmplitude();
    EXPECT_GT(fromTurn, 0) << "10 degrees in a frame, the short way round from 0 to 350";
    EXPECT_LE(fromTurn, wave->maxAmplitude);
}

TEST_F(WaveControllerTest, RandomisedWavesStillKeepToTheCap) {
    wave->enableRandomization = true;
    for (std::uint64_t seed : {1u, 7u, 42u, 99u}) {
        engine::Random::InitState(seed);
        // Clears the wave left by the previous seed and lets a still frame pass, so that each seed
        // starts from rest.
        wave->StopWaves();
        Tick();
        Shake(1);
        EXPECT_LE(wave->CurrentAmplitude(), wave->maxAmplitude);
        wave->TriggerWave(1);
        EXPECT_LE(wave->CurrentAmplitude(), wave->maxAmplitude);
    }
}

TEST_F(WaveControllerTest, ATriggerStartsAWaveAtOnceAndStopEndsIt) {
    wave->TriggerWave(0.7f);
    // The strength is a share of the cap, 0.7 * 0.1, and it applies without waiting for a frame.
    EXPECT_FLOAT_EQ(wave->CurrentAmplitude(), 0.07f);
    EXPECT_TRUE(wave->IsActive());
    Tick();
    EXPECT_NEAR(wave->CurrentAmplitude(), 0.07f * std::exp(-3.0f / 60), 1e-5f);
    wave->StopWaves();
    EXPECT_EQ(wave->CurrentAmplitude(), 0.0f);
    Tick();
    EXPECT_EQ(wave->CurrentAmplitude(), 0.0f);
}

TEST_F(WaveControllerTest, OverridesAppliedTwiceRestoreTheValuesBeforeTheSecond) {
    wave->ApplyOverrides({0.3f, std::nullopt});
    EXPECT_FLOAT_EQ(wave->maxAmplitude, 0.3f);
    EXPECT_FLOAT_EQ(wave->waveAmplitudeRatio, 0.3f) << "an empty override keeps its value";
    // The second call saves the values it finds, 0.3 and 0.3, so clearing leads back to those and
    // not to the defaults from before the first call.
    wave->ApplyOverrides({0.5f, 0.9f});
    EXPECT_FLOAT_EQ(wave->maxAmplitude, 0.5f);
    EXPECT_FLOAT_EQ(wave->waveAmplitudeRatio, 0.9f);
    wave->ClearOverrides();
    EXPECT_FLOAT_EQ(wave->maxAmplitude, 0.3f);
    EXPECT_FLOAT_EQ(wave->waveAmplitudeRatio, 0.3f);
    wave->maxAmplitude = 0.2f;
    // The saved values were used up by the first clear, so a change made since then survives.
    wave->ClearOverrides();
    EXPECT_FLOAT_EQ(wave->maxAmplitude, 0.2f) << "nothing applied, nothing put back";
}

TEST_F(WaveControllerTest, ThePhaseWrapsIntoOneTurn) {
    const struct {
        // Negative phases wrap upwards, also over several turns: three turns and 1 below zero
        // becomes one turn less 1.
        float phase, wrapped;
    } cases[] = {{0, 0}, {1, 1}, {kTwoPi + 0.5f, 0.5f}, {-0.5f, kTwoPi - 0.5f}, {-3 * kTwoPi - 1, kTwoPi - 1}};
    for (const auto& c : cases) EXPECT_NEAR(WaveController::WrapPhase(c.phase), c.wrapped, 1e-4f) << c.phase;
    wave->TriggerWave(1);
    // Two seconds, longer than the wave lasts, so the range is checked while it runs and after it
    // has faded.
    for (int i = 0; i < 120; ++i) {
        Tick();
        ASSERT_GE(wave->Phase(), 0);
        ASSERT_LT(wave->Phase(), kTwoPi);
    }
}

}  // namespace
}  // namespace parlor::liquidsort
