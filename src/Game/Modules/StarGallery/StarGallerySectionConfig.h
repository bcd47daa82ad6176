#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/StarGallery/StarGallerySectionEntry.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor {

// One section of the star gallery: its look and its rewards in ascending star amount.
class StarGallerySectionConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    VTSpriteReference BackgroundMiddle;
    VTSpriteReference BackgroundBorder;
    VTSpriteReference Pattern;
    std::vector<StarGallerySectionEntry> Entries;

    template <class V>
    void Fields(V& v) {
        v("BackgroundMiddle", BackgroundMiddle);
        v("BackgroundBorder", BackgroundBorder);
        v("Pattern", Pattern);
        v("Entries", Entries);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
