/*
 * Checks how a timeline track drives a particle effect in its two modes. While scrubbing, the
 * mixer itself simulates the effect up to the clip's time; while playing, it just starts and stops
 * the effect and leaves the simulation to others. Particle counts serve as evidence, compared
 * where needed with a twin effect that is stepped by hand in the way the mixer should do it. The
 * last parts run the mixer from a real timeline and check the clip's fixed properties.
 */
#include "Ui/Timeline/UIFizzletMixerBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "Ui/Timeline/UIFizzletClip.h"
#include "Ui/Timeline/UIFizzletTrack.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor {
namespace {

using Input = UIFizzletMixerBehaviour::Input;

// Short-lived particles at a steady rate: how many are alive depends on the step sizes of the
// simulation, so the count shows how an effect was driven.
engine::ParticleEmitter* AddEffect(engine::Scene& scene, const char* name) {
    auto* emitter = scene.CreateObject(name)->AddComponent<engine::ParticleEmitter>();
    // At 100 particles a second living 0.05 s, about five are alive once the flow is steady, while
    // a single step of 0.1 s would leave ten. That gap makes the step size visible in the count.
    emitter->Config().rate = 100;
    emitter->Config().minLifetime = emitter->Config().maxLifetime = 0.05f;
    emitter->SetEnabled(false);  // only the mixer drives it, as in an editor
    return emitter;
}

// What scrubbing to `t` from a restart must do.
void Resimulate(engine::ParticleEmitter& effect, float t) {
    // Stops with clearing first, so particles from an earlier position don't count toward the new
    // one.
    effect.Stop(true);
    effect.Play();
    for (float left = t; left > 0;) {
        // Full scrub steps, then whatever is left. The last step subtracts the remainder from
        // itself, so the loop ends at exactly zero with no rounding leftovers.
        float step = left < UIFizzletMixerBehaviour::kScrubStep ? left : UIFizzletMixerBehaviour::kScrubStep;
        effect.Simulate(step);
        left -= step;
    }
}

class UIFizzletMixerTest : public ::testing::Test {
protected:
    // Declared first because members are initialised in order: the scene reference and both
    // effects depend on the engine.
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    engine::ParticleEmitter* effect = AddEffect(scene, "Effect");
    // The twin has the same settings but is never given to the mixer, so it can show what the
    // count should be.
    engine::ParticleEmitter* expected = AddEffect(scene, "Expected");
    UIFizzletMixerBehaviour mixer = UIFizzletTrack().CreateTrackMixer(2);
};

TEST_F(UIFizzletMixerTest, ScrubbingBackResimulatesFromZeroAndForwardOnlyTheDifference) {
    EXPECT_EQ(mixer.InputCount(), 2);
    // Each input is a weight and a local time. The first has no weight, so the second alone
    // decides, at 0.1 s.
    std::vector<Input> inputs = {{0, 0}, {1, 0.1}};
    mixer.ProcessFrame(effect, inputs, false);
    Resimulate(*expected, 0.1f);
    EXPECT_EQ(effect->ParticleCount(), expected->ParticleCount());
    EXPECT_NE(effect->ParticleCount(), 10u) << "one big step would leave all ten alive";
    EXPECT_FLOAT_EQ(mixer.LastClipTime(), 0.1f);

    inputs[1].localTime = 0.12;
    mixer.ProcessFrame(effect, inputs, false);
    // Forward, the mixer goes on from where it was and simulates 0.02 s without a restart. The
    // twin subtracts in float as well, so both take the same step.
    expected->Simulate(0.12f - 0.1f);
    EXPECT_EQ(effect->ParticleCount(), expected->ParticleCount());

    inputs[1].localTime = 0.07;  // backwards
    mixer.ProcessFrame(effect, inputs, false);
    Resimulate(*expected, 0.07f);
    EXPECT_EQ(effect->ParticleCount(), expected->ParticleCount());

    // Leaving the clips forgets the time, so coming back simulates from the start again.
    inputs[1].weight = 0;
    mixer.ProcessFrame(effect, inputs, false);
    // A negative time stands for "no clip active"; a real clip time starts at zero.
    EXPECT_LT(mixer.LastClipTime(), 0);
}

TEST_F(UIFizzletMixerTest, AtRunTimeAClipRestartsTheEffectOnceAndLeavingStopsIt) {
    std::vector<Input> inputs = {{1, 0}};
    // Fills the effect beforehand, so that the drop to zero below proves the restart cleared it.
    effect->Simulate(0.2f);
    ASSERT_GT(effect->ParticleCount(), 0u);
    mixer.ProcessFrame(effect, inputs, true);
    EXPECT_TRUE(mixer.WasPlaying());
    EXPECT_EQ(effect->ParticleCount(), 0u) << "restarted with clearing";
    EXPECT_TRUE(effect->IsEmitting());

    // Shorter than the 0.05 s lifetime, so particles appear and none has died yet.
    effect->Simulate(0.03f);
    size_t running = effect->ParticleCount();
    ASSERT_GT(running, 0u);
    // The clip time leaps ahead, but the count must not move: in play mode the mixer doesn't
    // simulate to catch up.
    inputs[0].localTime = 0.5;
    mixer.ProcessFrame(effect, inputs, true);
    EXPECT_EQ(effect->ParticleCount(), running) << "not restarted while the clip stays active";

    inputs[0].weight = 0;
    // Losing its weight ends the clip, which stops the emission and also removes the living
    // particles.
    mixer.ProcessFrame(effect, inputs, true);
    EXPECT_FALSE(mixer.WasPlaying());
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_EQ(effect->ParticleCount(), 0u);
}

TEST_F(UIFizzletMixerTest, IgnoresTracksBoundToSomethingElse) {
    std::vector<Input> inputs = {{1, 0.2}};
    engine::Component* other = &scene.CreateObject("Label")->GetTransform();
    // A component that is no particle effect and a null binding are both ignored, one in each
    // mode, and the mixer's state stays as it was at the start.
    mixer.ProcessFrame(other, inputs, true);
    mixer.ProcessFrame(nullptr, inputs, false);
    EXPECT_FALSE(mixer.WasPlaying());
    EXPECT_LT(mixer.LastClipTime(), 0);
}

TEST_F(UIFizzletMixerTest, ATimelineDrivesAUiEffectThroughItsClip) {
    auto* canvas = scene.CreateObject("Canvas");
    auto* ui = canvas->CreateChild("Sparkles")->AddComponent<engine::UiParticleEmitter>();
    ui->Config().rate = 60;
    ui->Config().minLifetime = ui->Config().maxLifetime = 1;
    auto* director = scene.CreateObject("Director")->AddComponent<engine::TimelinePlayer>();
    UIFizzletMixerBehaviour trackMixer = UIFizzletTrack().CreateTrackMixer(1);
    // The clip starts at 0.25 s and lasts 0.5 s, so it ends at 0.75 s. The callback captures the
    // mixer and the effect by reference, so both must live as long as the timeline is ticked.
    director->AddTrack({{0.25, 0.5}}, [&](std::span<const engine::TimelinePlayer::ClipInput> in, bool playing) {
        std::vector<Input> inputs;
        // Copies weight and time into the mixer's own input type, in the same order.
        for (const auto& i : in) inputs.push_back({i.weight, i.localTime});
        trackMixer.ProcessFrame(ui, inputs, playing);
    });
    director->SetDuration(1);
    director->Play();
    // 14 frames reach 0.233 s, just before the clip starts.
    for (int i = 0; i < 14; ++i) engine.Tick(1.0f / 60);
    EXPECT_EQ(ui->ParticleCount(), 0u);
    EXPECT_FALSE(ui->IsEmitting());
    // 44 frames in all reach 0.733 s, still inside the clip. About 0.48 s at 60 a second gives
    // some 29 particles, and none has died, as they live for 1 s.
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60);
    EXPECT_TRUE(ui->IsEmitting());
    EXPECT_GT(ui->ParticleCount(), 20u);
    // 46 frames in all reach 0.767 s. Two frames are used because one would land right on the
    // clip's end.
    for (int i = 0; i < 2; ++i) engine.Tick(1.0f / 60);
    EXPECT_FALSE(ui->IsEmitting());  // the clip is over
    EXPECT_EQ(ui->ParticleCount(), 0u);
}

TEST(UIFizzletClip, MakesAnEmptyPlayableAndNeitherBlendsNorExtrapolates) {
    // Creating the playable is the whole check, as it has no state to compare.
    [[maybe_unused]] UIFizzletBehaviour playable = UIFizzletClip().CreatePlayable();
    EXPECT_FALSE(UIFizzletClip::kSupportsBlending);
    EXPECT_FALSE(UIFizzletClip::kSupportsExtrapolation);
}

}  // namespace
}  // namespace parlor
