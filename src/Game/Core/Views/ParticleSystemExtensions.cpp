/*
 * Overwrites sprite slots in place up to the shorter list's length: with 4 slots and 6 sprites,
 * the last two sprites go unused.
 */
#include "Game/Core/Views/ParticleSystemExtensions.h"

#include "engine/world/ParticleEmitter.h"

namespace parlor {

void ParticleSystemExtensions::AssignTextureSheetAnimationSprites(engine::ParticleEmitter& particleSystem,
                                                                  const std::vector<std::string>& sprites) {
    std::vector<std::string>& slots = particleSystem.Config().sheetSprites;
    for (size_t i = 0; i < slots.size() && i < sprites.size(); ++i) slots[i] = sprites[i];
}

}  // namespace parlor
