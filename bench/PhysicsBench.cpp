#include <benchmark/benchmark.h>

#include <memory>

#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::PhysicsBodyDesc;
using engine::PhysicsShape;
using engine::PhysicsWorld;

// A field of the game's size (about 1 × 2.8 inside the walls) under the pile's gravity, with 60
// items of the game's procedural shapes (balls, boxes and hull-shaped cans and cones) dropped
// in three layers; the world steps one fixed 1/60 s step per iteration, as one game frame does.
std::unique_ptr<PhysicsWorld> MakeField(int items) {
    auto world = PhysicsWorld::Create();
    world->SetGravity({0, -1.962f, 0});
    PhysicsBodyDesc fixed;
    fixed.mass = 0;
    const struct {
        engine::Vector3 center, half;
    } parts[] = {{{0, -0.1f, 0}, {3, 0.1f, 3}},   {{0.61f, 1, 0}, {0.1f, 1, 3}}, {{-0.61f, 1, 0}, {0.1f, 1, 3}},
                 {{0, 1, 1.52f}, {3, 1, 0.1f}}, {{0, 1, -1.52f}, {3, 1, 0.1f}}};
    for (const auto& part : parts) {
        fixed.pose.position = part.center;
        world->AddShape(world->CreateBody(fixed), PhysicsShape::Box(part.half));
    }
    for (int i = 0; i < items; ++i) {
        PhysicsBodyDesc desc;
        desc.pose.position = {-0.4f + 0.2f * static_cast<float>(i % 5), 0.1f + 0.15f * static_cast<float>(i / 20),
                              -1.2f + 0.6f * static_cast<float>((i / 5) % 4) + 0.05f * static_cast<float>(i % 2)};
        desc.mass = 5;
        desc.maxLinearSpeed = 2;
        desc.maxAngularSpeed = 3;
        const engine::PhysicsBodyId body = world->CreateBody(desc);
        const auto model = parlor::triplematch::TRMItemModel3D::ForKind(static_cast<parlor::triplematch::TRMGameItemType>(i % 12));
        world->AddShape(body, model.shape, 1);
        world->AddShape(body, PhysicsShape::Sphere(model.size * 1.15f), 2, engine::PhysicsShapeMode::Query);
    }
    return world;
}

// The heap while it falls and tumbles: the first second after its release, stepped again and again.
void BM_PhysicsStep60Bodies(benchmark::State& state) {
    auto world = MakeField(60);
    int steps = 0;
    for (auto _ : state) {
        if (++steps > 60) {
            state.PauseTiming();
            world = MakeField(60);
            steps = 1;
            state.ResumeTiming();
        }
        world->Step();
    }
    state.counters["bodies"] = static_cast<double>(world->BodyCount());
}
BENCHMARK(BM_PhysicsStep60Bodies)->Unit(benchmark::kMicrosecond);

// The settled heap: most bodies asleep, as in most of a level's frames.
void BM_PhysicsStep60BodiesSettled(benchmark::State& state) {
    auto world = MakeField(60);
    for (int i = 0; i < 600; ++i) world->Step();
    for (auto _ : state) world->Step();
}
BENCHMARK(BM_PhysicsStep60BodiesSettled)->Unit(benchmark::kMicrosecond);

}  // namespace
