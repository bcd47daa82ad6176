#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Inventory/ResourceConfigReference.h"

namespace parlor {

// The avatar catalogue. A singleton config.
class PlayerProfileConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // Entries may be empty.
    std::vector<ResourceConfigReference> Avatars;
    // May be empty.
    ResourceConfigReference DefaultAvatar;

    template <class V>
    void Fields(V& v) {
        v("Avatars", Avatars);
        v("DefaultAvatar", DefaultAvatar);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
