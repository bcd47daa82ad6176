#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Inventory/ResourceConfigReference.h"

namespace parlor {

// The word pools of generated names and the avatar catalogue. A singleton config.
class PlayerProfileConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // Words of at most 6 letters, so that a generated name stays within the name limit.
    std::vector<std::string> Adjectives;
    std::vector<std::string> Animals;
    // Shown until the player selects an avatar; may be empty.
    ResourceConfigReference DefaultAvatar;
    // Every selectable avatar in the picker's order; entries may be empty.
    std::vector<ResourceConfigReference> Avatars;

    template <class V>
    void Fields(V& v) {
        v("Adjectives", Adjectives);
        v("Animals", Animals);
        v("DefaultAvatar", DefaultAvatar);
        v("Avatars", Avatars);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
