/*
 * Drives a particle emitter by stepping it directly or by ticking its engine, and checks how many
 * particles live, where they are and which sprite they show. The counting tests read the emitter
 * itself. The seed and sprite sheet tests go through the full draw list, which needs the scene's
 * camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"

namespace engine {
namespace {

// The engine is declared before the scene reference because members are initialised in that order.
// The constructor body runs after both, so it can already create objects.
struct EmitterScene {
    EmitterScene() {
        scene.CreateObject("Camera")->AddComponent<Camera>();
        emitter = scene.CreateObject("Sparks")->AddComponent<ParticleEmitter>();
    }
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    ParticleEmitter* emitter = nullptr;
};

TEST(ParticleEmitterTest, RateAndBurstsEmitAndLifetimeEnds) {
    EmitterScene s;
    auto& config = s.emitter->Config();
    config.rate = 24;  // 3 a step of 1/8 s
    config.bursts = {{0, 5}, {0.5f, 10}};
    config.minLifetime = config.maxLifetime = 0.3f;  // a particle lives through two more steps
    config.duration = 1;
    config.looping = false;
    // Steps of 1/8 s add up exactly in binary floating point, so the times 0.5 and 1 are hit
    // without rounding. A particle reaches age 0.25 after two further steps and 0.375, past its
    // 0.3, after the third.
    for (int i = 0; i < 6; ++i) s.emitter->Simulate(0.125f);
    // Alive: the 0.5 s burst and the last three steps of the rate; the first burst has expired.
    EXPECT_EQ(s.emitter->ParticleCount(), 10u + 9u);
    for (int i = 0; i < 10; ++i) s.emitter->Simulate(0.125f);
    EXPECT_FALSE(s.emitter->IsEmitting());
    EXPECT_EQ(s.emitter->ParticleCount(), 0u);
}

TEST(ParticleEmitterTest, SameSeedGivesTheSameParticles) {
    // The engine lives only inside a run, so the runs share no emitter; the list is returned by
    // value and outlives it.
    auto run = [](uint64_t seed) {
        EmitterScene s;
        auto& config = s.emitter->Config();
        config.seed = seed;
        config.minSpeed = 1;
        config.maxSpeed = 3;
        config.gravity = {0, -9.8f};
        config.startColor = {1, 1, 1, 1};
        config.endColor = {1, 1, 1, 0};
        s.engine.Tick(1.0f / 60);
        for (int i = 0; i < 20; ++i) s.engine.Tick(1.0f / 60);
        DrawList list;
        BuildDrawList(s.engine, list, 1080, 1920);
        return list;
    };
    DrawList a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.Size(), b.Size());
    ASSERT_GT(a.Size(), 0u);
    bool allSame = true, anyDifferent = false;
    for (size_t i = 0; i < a.Size(); ++i) {
        allSame = allSame && a.Items()[i].corners[0] == b.Items()[i].corners[0];
        // Another seed may give a different number of particles, so the index is checked against
        // the third list before it is read.
        anyDifferent = anyDifferent || (i < c.Size() && !(a.Items()[i].corners[0] == c.Items()[i].corners[0]));
    }
    EXPECT_TRUE(allSame);
    EXPECT_TRUE(anyDifferent);
    EXPECT_LT(a.Items()[0].color.a, 1);  // fading over life
}

TEST(ParticleEmitterTest, MaxParticlesCapsTheCount) {
    EmitterScene s;
    s.emitter->Config().maxParticles = 8;
    s.emitter->Emit(20);
    EXPECT_EQ(s.emitter->ParticleCount(), 8u);
    // Passing true also removes the living particles, as the count of zero shows.
    s.emitter->Stop(true);
    EXPECT_EQ(s.emitter->ParticleCount(), 0u);
}

TEST(ParticleEmitterTest, TextureSheetSlotsPlayOverAParticlesLife) {
    EmitterScene s;
    auto& config = s.emitter->Config();
    // With no rate, the emitted particle is the only one, so front() and back() below both refer
    // to it.
    config.rate = 0;
    config.minLifetime = config.maxLifetime = 1;
    config.minSpeed = config.maxSpeed = 0;
    config.sprite = "circle";
    config.sheetSprites = {"star", "heart", "coin"};
    s.emitter->Emit(1);
    DrawList list;
    std::vector<std::string> shown;
    // Three slots share a life of 1 s: age 0.4 gives 0.4 x 3 = 1.2, slot 1, and 0.9 gives 2.7,
    // slot 2. The small tolerance stops rounding in the summed 0.1 s steps from causing an extra
    // step, which at 0.9 could end the particle's life.
    for (float age : {0.0f, 0.4f, 0.9f}) {
        while (s.emitter->Simulation().Particles().front().age < age - 1e-4f) s.emitter->Simulate(0.1f);
        BuildDrawList(s.engine, list, 1080, 1920);
        shown.push_back(list.Items().back().sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"star", "heart", "coin"}));
}

}  // namespace
}  // namespace engine
