/*
 * Gives ARAConfig its own asset reference type, so a config can be named by guid and resolved with
 * Get().
 */
#pragma once

#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Vantor/VTAssetReferenceConfig.h"

namespace parlor::arrowsaway {

class ARAConfigReference : public VTAssetReferenceConfig<ARAConfig> {
public:
    ARAConfigReference() = default;
    ARAConfigReference(SerializableGuid uuid) : VTAssetReferenceConfig(std::move(uuid)) {}
};

}  // namespace parlor::arrowsaway
