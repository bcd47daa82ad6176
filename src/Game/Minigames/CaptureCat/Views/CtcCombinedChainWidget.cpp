/*
 * Swaps a link's picture for a particle burst, and reads the broken state back from the picture's
 * active flag, so there is no second flag to keep in step.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::capturecat {

void CtcCombinedChainWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void CtcCombinedChainWidget::PlayBreak() {
    if (engine::GameObject* visuals = _chainVisuals.Get()) visuals->SetActive(false);
    if (engine::ParticleEmitter* particles = _breakParticles.Get()) {
        particles->Stop(true);
        particles->Play();
    }
}

// A link whose picture reference is empty counts as broken too.
bool CtcCombinedChainWidget::IsBroken() const {
    const engine::GameObject* visuals = _chainVisuals.Get();
    return !visuals || !visuals->ActiveSelf();
}

}  // namespace parlor::capturecat
