#pragma once

#include <string>
#include <vector>

namespace engine {
class ParticleEmitter;
}

namespace parlor {

struct ParticleSystemExtensions {
    // Slot i of the system's texture-sheet animation takes sprites[i], for every slot; callers
    // pass at least as many sprites as there are slots (a missing one leaves its slot as it is).
    static void AssignTextureSheetAnimationSprites(engine::ParticleEmitter& particleSystem,
                                                   const std::vector<std::string>& sprites);
};

}  // namespace parlor
