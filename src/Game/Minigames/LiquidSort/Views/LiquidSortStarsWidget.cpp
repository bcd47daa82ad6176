/*
 * Keeps a pool of particle stars twinkling at random places within a rectangle. The first
 * parameters to arrive fill the pool and launch the cycles, some at once and the rest one by one.
 * Each cycle repeatedly takes the next star from the shared round-robin index, shows it for a
 * while, hides it and pauses. Cycles aren't bound to particular stars, and they run until the
 * object's cancellation token stops them.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortStarsWidget.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::liquidsort {

void LiquidSortStarsWidget::Setup(float verticalSize, float horizontalSize) {
    auto params = std::make_shared<Param>();
    params->VerticalSize = verticalSize;
    params->HorizontalSize = horizontalSize;
    SetParams(std::move(params));
}

engine::Task<LiquidSortStarsWidget*> LiquidSortStarsWidget::InstantiateSetupAsync(Prefab<LiquidSortStarsWidget> prefab,
                                                                                  IPrefabFactoryService& factory,
                                                                                  engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                                  float verticalSize, float horizontalSize) {
    return factory.InstantiateSetupAsync<LiquidSortStarsWidget>(
        std::move(prefab), globalPosition, parent,
        [verticalSize, horizontalSize](LiquidSortStarsWidget& stars) { stars.Setup(verticalSize, horizontalSize); });
}

// Converts frames at 60 per second to seconds: 10 frames are 166.67 ms, cut to 166, which gives
// 0.166.
double LiquidSortStarsWidget::FrameSeconds(float frames) {
    // Millisecond waits, truncated.
    return static_cast<double>(static_cast<long long>(frames * 1000 / 60)) / 1000.0;
}

int LiquidSortStarsWidget::VisibleCount() const {
    return static_cast<int>(std::count_if(_particleInstances.begin(), _particleInstances.end(),
                                          [](const auto& star) { return star && star->GetGameObject().ActiveSelf(); }));
}

void LiquidSortStarsWidget::OnParamsChanged() {
    // The pool is built once. Later parameters don't restart anything, but the running cycles read
    // the sizes anew at each appearance and so follow the change.
    if (!Params() || !_particleInstances.empty()) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* object = GetEngine().Templates().Instantiate(_particlesPrefab, &GetGameObject());
        engine::ParticleEmitter* star = object ? object->GetComponent<engine::ParticleEmitter>() : nullptr;
        // An instance without an emitter is left out, so the pool can be smaller than count.
        if (!star) continue;
        object->SetActive(false);
        _particleInstances.emplace_back(star);
    }
    if (!_particleInstances.empty()) RunStarsAsync(GetGameObject().GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> LiquidSortStarsWidget::RunStarsAsync(engine::CancellationToken ct) {
    // Limits the immediate starts to count. With an initialCount of 3 and a count of 5, three
    // cycles start at once and the other two after one and two delays.
    const int first = std::min(initialCount, count);
    for (int i = 0; i < first; ++i) {
        ++_startedCycles;
        RunStarCycleAsync(ct).Forget();
    }
    while (_startedCycles < count) {
        co_await engine::Delay(FrameSeconds(delay), false, ct);
        ++_startedCycles;
        RunStarCycleAsync(ct).Forget();
    }
}

// The loop has no end of its own while the pool has stars, so both waits take the token that is
// cancelled with the object.
engine::Task<void> LiquidSortStarsWidget::RunStarCycleAsync(engine::CancellationToken ct) {
    for (;;) {
        if (_particleInstances.empty()) co_return;
        engine::Ref<engine::ParticleEmitter> star = _particleInstances[static_cast<size_t>(_nextParticleIndex)];
        // Advanced before the wait, so that other cycles move on to further stars while this one
        // is showing. In a pool of five, index 4 wraps to (4 + 1) % 5 = 0.
        _nextParticleIndex = (_nextParticleIndex + 1) % static_cast<int>(_particleInstances.size());
        const Param* params = Params().get();
        const float h = params ? params->HorizontalSize : 0, v = params ? params->VerticalSize : 0;
        if (engine::ParticleEmitter* s = star.Get()) {
            // Maps a random value from 0 to 1 onto -h to h, so the sizes are half extents: 0.75
            // with h = 4 gives (1.5 - 1) * 4 = 2. Without parameters the star appears at the local
            // origin.
            s->GetTransform().SetLocalPosition({(2 * engine::Random::Value() - 1) * h, (2 * engine::Random::Value() - 1) * v, 0});
            s->GetGameObject().SetActive(true);
            s->Play();
        }
        co_await engine::Delay(FrameSeconds(duration), false, ct);
        // Looked up again because the star may have been destroyed during the wait.
        if (engine::ParticleEmitter* s = star.Get()) {
            s->Stop();
            s->GetGameObject().SetActive(false);
        }
        co_await engine::Delay(FrameSeconds(delay), false, ct);
    }
}

}  // namespace parlor::liquidsort
