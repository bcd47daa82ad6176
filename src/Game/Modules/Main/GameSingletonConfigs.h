#pragma once

#include <vector>

#include "Utilities/SerializableGuid.h"
#include "Vantor/VTAssetReference.h"

namespace parlor {

// The shipped config assets that serve as per-class singletons: what the boot scene hands to
// ConfigService::SetSingletonConfigRefs.
struct GameSingletonConfigs {
    static inline const SerializableGuid StartGameConfigId{"3b8f2c6d1e4a4f7b9c0d2e5f6a7b8c91"};
    static inline const SerializableGuid MinigameCollectionConfigId{"8e2d4f6a0b1c4d3e9f5a7b6c8d0e1f23"};

    static std::vector<VTAssetReference> Refs() { return {StartGameConfigId, MinigameCollectionConfigId}; }
};

}  // namespace parlor
