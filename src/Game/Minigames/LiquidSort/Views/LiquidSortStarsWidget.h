#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor::liquidsort {

struct LiquidSortStarsWidgetParam {
    // Half-height and half-width of the area the stars appear in.
    float VerticalSize = 0;
    float HorizontalSize = 0;
};

// A fixed pool of star particle systems twinkling at random places: `initialCount` start at once,
// then one more every `delay` frames until `count` cycles run; each shows for `duration` frames
// and rests `delay` frames before it moves on.
class LiquidSortStarsWidget : public VTWidget<LiquidSortStarsWidgetParam> {
public:
    using Param = LiquidSortStarsWidgetParam;

    void Setup(float verticalSize, float horizontalSize);
    static engine::Task<LiquidSortStarsWidget*> InstantiateSetupAsync(Prefab<LiquidSortStarsWidget> prefab, IPrefabFactoryService& factory,
                                                                      engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                      float verticalSize, float horizontalSize);

    const std::vector<engine::Ref<engine::ParticleEmitter>>& ParticleInstances() const { return _particleInstances; }
    int StartedCycles() const { return _startedCycles; }
    // Stars shown now.
    int VisibleCount() const;

    // Set by the object template.
    std::string _particlesPrefab;
    float duration = 600;  // frames
    int initialCount = 5;
    int count = 10;
    float delay = 120;  // frames

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;

private:
    engine::Task<void> RunStarsAsync(engine::CancellationToken ct);
    engine::Task<void> RunStarCycleAsync(engine::CancellationToken ct);
    static double FrameSeconds(float frames);

    int _nextParticleIndex = 0;
    int _startedCycles = 0;
    std::vector<engine::Ref<engine::ParticleEmitter>> _particleInstances;
};

}  // namespace parlor::liquidsort
