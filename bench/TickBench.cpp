/*
 * Times a whole engine tick under a constant load of components and tweens, with the scene built
 * and ticked once before timing starts.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

class Spinner final : public engine::Component {
public:
    float angle = 0;

protected:
    void Update(float dt) override { angle += 90 * dt; }
};

// One frame of a busy scene: 10,000 updating components and 1,000 tweens that never finish.
void BM_EngineTick(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* object = scene.CreateObject("Object");
        for (int c = 0; c < 10; ++c) object->AddComponent<Spinner>();
    }
    auto values = std::make_unique<std::vector<float>>(1000, 0.0f);
    // The vector keeps its size from here on, since each tween holds a raw pointer to its element.
    // Durations run from 0.5 to 1.499 s, so the tweens don't all turn round on the same frame.
    for (size_t i = 0; i < values->size(); ++i) {
        float* value = &(*values)[i];
        engine::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.5f + 0.001f * i)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    engine.Tick(1.0f / 60);  // Start runs on the first frame
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.counters["components"] = static_cast<double>(engine.RunningComponentCount());
    state.counters["tweens"] = static_cast<double>(engine.Tweens().ActiveCount());
    // The values are declared after the engine and so destroyed before it; killing the tweens here
    // ends them while their pointers are still valid.
    engine.Tweens().KillAll();
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

}  // namespace
