/*
 * Subscribes at Start to the animation's events and plays the particles on an exact name match; an
 * animation or particle reference that is empty is skipped.
 */
#include "Utilities/SkeletonEventParticles.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor {

void SkeletonEventParticles::Start() {
    engine::SkeletonAnimation* animation = skeletonAnimation.Get();
    if (!animation) return;
    _subscription = animation->Event().Connect([this](const std::string& name) {
        if (name != targetEventName) return;
        if (engine::ParticleEmitter* particles = myParticles.Get()) particles->Play();
    });
}

}  // namespace parlor
