#pragma once

#include <vector>

#include "Game/Core/Views/LayeredView.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor {

// A group of particle systems coloured and ordered together; layer index i draws at
// layer order × (i + 1).
class ParticlesView : public LayeredView {
public:
    // System i takes colour i, else the first colour, else opaque white.
    void Init(const std::vector<engine::Color>& colors, int layerOrder);
    void SetLayerOrder(int layerOrder) { _layerOrder = layerOrder; }
    int GetLayerOrder(int index) override { return _layerOrder * (index + 1); }
    // With the flag, each system's object is switched on (off) as well.
    void PlayParticles(bool activate);
    void StopParticles(bool deactivate);

    std::vector<engine::Ref<engine::ParticleEmitter>>& ParticleSystems() { return _particleSystems; }

private:
    std::vector<engine::Ref<engine::ParticleEmitter>> _particleSystems;
    int _layerOrder = 0;
};

}  // namespace parlor
