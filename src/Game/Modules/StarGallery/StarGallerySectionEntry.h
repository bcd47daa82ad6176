#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Modules/Inventory/ResourceData.h"

namespace parlor {

// One reward of the star gallery: granted when the owned Stars total reaches RequiredStarAmount
// (a total, not a step within the section).
struct StarGallerySectionEntry : VTData {
    std::int32_t RequiredStarAmount = 0;
    ResourceData Reward;

    template <class V>
    void Fields(V& v) {
        v("RequiredStarAmount", RequiredStarAmount);
        v("Reward", Reward);
    }
    friend bool operator==(const StarGallerySectionEntry& a, const StarGallerySectionEntry& b) {
        return a.RequiredStarAmount == b.RequiredStarAmount && a.Reward == b.Reward;
    }
};

}  // namespace parlor
