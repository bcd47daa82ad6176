#pragma once

#include <cstdint>
#include <string>

#include "Framework/Vantor/Configs/VTData.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor {

// One badge of a mastery ladder; its position in the ladder is its rank index.
struct MasteryProgressionEntry : VTData {
    // Held once the 1-based number of the next level reaches it (the first badge always is).
    std::int32_t RequiredWins = 0;
    std::string BadgeName;
    VTSpriteReference BadgeSprite;

    template <class V>
    void Fields(V& v) {
        v("RequiredWins", RequiredWins);
        v("BadgeName", BadgeName);
        v("BadgeSprite", BadgeSprite);
    }
};

}  // namespace parlor
