/*
 * Colours, starts and stops a group of particle systems, skipping empty references.
 */
#include "Game/Core/Views/ParticlesView.h"

#include "engine/core/GameObject.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor {

void ParticlesView::Init(const std::vector<engine::Color>& colors, int layerOrder) {
    for (size_t i = 0; i < _particleSystems.size(); ++i) {
        engine::ParticleEmitter* system = _particleSystems[i].Get();
        if (!system) continue;
        // The index counts skipped systems too, so colours stay matched to slots. With two colours
        // and three systems, the third takes the first colour.
        engine::Color color = i < colors.size() ? colors[i] : !colors.empty() ? colors.front() : engine::Color::White();
        system->Config().startColor = color;
    }
    // Only stored here; the renderers' orders change when ConfigureLayerOrder is next called.
    _layerOrder = layerOrder;
}

void ParticlesView::PlayParticles(bool activate) {
    for (auto& ref : _particleSystems) {
        engine::ParticleEmitter* system = ref.Get();
        if (!system) continue;
        // Switched on first, so that Play acts on an active object.
        if (activate) system->GetGameObject().SetActive(true);
        system->Play();
    }
}

void ParticlesView::StopParticles(bool deactivate) {
    for (auto& ref : _particleSystems) {
        engine::ParticleEmitter* system = ref.Get();
        if (!system) continue;
        if (deactivate) system->GetGameObject().SetActive(false);
        system->Stop();
    }
}

}  // namespace parlor
