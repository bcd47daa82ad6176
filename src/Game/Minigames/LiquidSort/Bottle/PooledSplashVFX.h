#pragma once

#include <vector>

#include "Game/Core/Views/ParticleColorConfig.h"
#include "Game/Minigames/LiquidSort/Bottle/IPoolableVisual.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor::liquidsort {

// The splash where a pour meets the destination's surface, lent by the receiver's pool. Once
// stopped it lets its particles die out and then deactivates its own object, which is what tells
// the pool it may be lent again.
class PooledSplashVFX : public engine::Component, public IPoolableVisual {
public:
    // Set by the object template.
    void SetColorConfigs(std::vector<ParticleColorConfig> configs) { _colorConfigs = std::move(configs); }
    const std::vector<ParticleColorConfig>& ColorConfigs() const { return _colorConfigs; }

    void StartEffect(engine::Color liquidColor, engine::Vector3 worldPosition);
    // Only while playing.
    void UpdatePosition(engine::Vector3 worldPosition);
    void StopEffect();
    // Each coloured system's start colour becomes the liquid colour times its authored colour.
    void ApplyColor(engine::Color liquidColor);
    void CacheBaseColors();

    bool IsActive() const override { return _isActive; }
    void OnAcquire() override;
    void OnRelease() override { StopEffect(); }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    bool HasLiveParticles() const;
    // No emission and no particles left.
    void Silence();

    std::vector<ParticleColorConfig> _colorConfigs;
    std::vector<engine::Color> _cachedBaseColors;
    engine::Ref<engine::ParticleEmitter> _rootParticle;
    bool _isActive = false;
};

}  // namespace parlor::liquidsort
