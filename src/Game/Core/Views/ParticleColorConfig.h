#pragma once

#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor {

// A particle system of an effect and whether the effect's colour tints it.
struct ParticleColorConfig {
    engine::Ref<engine::ParticleEmitter> particleSystem;
    bool applyColor = true;
};

}  // namespace parlor
