#include <benchmark/benchmark.h>

#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace {

using namespace parlor::liquidsort;

// A board of 16 bottles of 3 units in rows of 4, tilted a little each so every level surface is
// clipped and waving.
std::vector<BottleController*> Board(engine::Engine& engine) {
    BottleTemplates::Register(engine.Templates());
    const engine::Color colours[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.95f, 0.85f, 0.2f, 1}};
    std::vector<BottleController*> bottles;
    for (int i = 0; i < 16; ++i) {
        engine::GameObject* slot = engine.Scenes().ActiveScene().CreateObject("Slot");
        slot->GetTransform().SetPosition({static_cast<float>(i % 4) * 3 - 4.5f, static_cast<float>(i / 4) * 6 - 9, 0});
        slot->GetTransform().SetRotation(static_cast<float>(i) * 7 - 50);
        auto* bottle = engine.Templates().Instantiate(BottleTemplates::Bottle, slot)->GetComponent<BottleController>();
        for (int u = 0; u < 3; ++u) bottle->AddLiquid(colours[(i + u / 2) % 4], u == 0, 1);
        bottle->waveController->TriggerWave(1);
        bottles.push_back(bottle);
    }
    return bottles;
}

// Pushing the values of all 48 layers of 16 bottles and building their meshes, as a frame does
// when every bottle waves: what replaces the liquid shader on the CPU.
void BM_LiquidBottleMeshes16(benchmark::State& state) {
    engine::Console::SetStderrEnabled(false);
    engine::Engine engine;
    std::vector<BottleController*> bottles = Board(engine);
    engine.Tick(1 / 60.0f);
    float phase = 0;
    for (auto _ : state) {
        phase += 0.1f;
        for (BottleController* bottle : bottles) {
            for (LiquidController* layer : bottle->LiquidLayers()) {
                layer->wavePhase = phase;
                layer->waveOffset = 0.05f;
                layer->ForceUpdate();
            }
        }
        benchmark::DoNotOptimize(bottles.back()->GetTopLiquidLayer()->Mesh().Indices().data());
    }
    size_t triangles = 0;
    for (BottleController* bottle : bottles)
        for (LiquidController* layer : bottle->LiquidLayers()) triangles += layer->Mesh().Indices().size() / 3;
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_LiquidBottleMeshes16)->Unit(benchmark::kMicrosecond);

// One engine frame of the same board with every wave running: wave steps, the bottles' layer
// passes, the pushes and the mesh builds (no drawing).
void BM_LiquidBottleFrame16(benchmark::State& state) {
    engine::Console::SetStderrEnabled(false);
    engine::Engine engine;
    std::vector<BottleController*> bottles = Board(engine);
    for (auto _ : state) {
        for (BottleController* bottle : bottles) bottle->waveController->TriggerWave(1);  // keeps them waving
        engine.Tick(1 / 60.0f);
    }
}
BENCHMARK(BM_LiquidBottleFrame16)->Unit(benchmark::kMicrosecond);

}  // namespace
