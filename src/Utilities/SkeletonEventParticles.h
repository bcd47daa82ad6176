#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class ParticleEmitter;
class SkeletonAnimation;
}  // namespace engine

namespace parlor {

// Plays a particle effect whenever a skeletal animation raises the named event (a paw landing).
class SkeletonEventParticles : public engine::Component {
public:
    SkeletonEventParticles() { _receivesUpdates = false; }

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::ParticleEmitter> myParticles;
    std::string targetEventName = "hit";  // compared exactly, case included

protected:
    void Start() override;

private:
    engine::Connection _subscription;
};

}  // namespace parlor
