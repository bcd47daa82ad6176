#pragma once

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Vantor/VTAssetReference.h"
#include "Vantor/VTColor.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor::columnsortext {

// One kind of rod item: two items are of the same kind when they refer to the same config.
// Holds how the item, its hint ghost and the veil it unlocks are drawn.
class RodItemConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    VTSpriteReference FrontSprite;
    VTSpriteReference BackSprite;
    VTSpriteReference FrontHintSprite;
    VTAssetReference VeilMaterial;
    VTSpriteReference VeilPreview;
    VTColor ActiveSpriteGlowColor;
    VTColor ActiveSpriteOutlineGlowColor;
    // The piece shapes of the sprite library are grey: a kind's colour is its tint, which also
    // colours the veil it unlocks.
    VTColor Tint{255, 255, 255, 255};

    template <class V>
    void Fields(V& v) {
        v("FrontSprite", FrontSprite);
        v("BackSprite", BackSprite);
        v("FrontHintSprite", FrontHintSprite);
        v("VeilMaterial", VeilMaterial);
        v("VeilPreview", VeilPreview);
        v("ActiveSpriteGlowColor", ActiveSpriteGlowColor);
        v("ActiveSpriteOutlineGlowColor", ActiveSpriteOutlineGlowColor);
        v("Tint", Tint);
    }

    void ReadJson(const nlohmann::json& asset) override;
    // Item kinds are asset data only: remote input is ignored.
    void ApplyOverrides(const nlohmann::json&) override {}
};

}  // namespace parlor::columnsortext
