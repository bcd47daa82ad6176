#pragma once

#include <cstdint>

#include "Framework/Vantor/Models/VTModel.h"

namespace parlor {

// Play-on use in the level being played.
class PlayOnModel : public VTModel {
public:
    // Continues bought in the current level; every level start sets it back to 0.
    std::int32_t PlayOnsUsedInCurrentLevel = 0;

    // What a level start does: the price ladder starts again.
    void ClearLevelUsage() { PlayOnsUsedInCurrentLevel = 0; }

    template <class V>
    void Fields(V& v) {
        v("PlayOnsUsedInCurrentLevel", PlayOnsUsedInCurrentLevel);
    }
};

}  // namespace parlor
