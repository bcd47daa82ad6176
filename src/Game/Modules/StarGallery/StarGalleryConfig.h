#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/StarGallery/StarGallerySectionConfigReference.h"

namespace parlor {

// The star gallery's sections beyond those of the mini-games, in order. A singleton config.
class StarGalleryConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<StarGallerySectionConfigReference> AfterMinigameSections;

    template <class V>
    void Fields(V& v) {
        v("AfterMinigameSections", AfterMinigameSections);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
