#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// When one mini-game's levels get colour variants.
struct MiniGameSeedColorVariant : VTData {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    bool VariantEnabled = false;
    // On: only from a level's second attempt; off: every attempt, the first included.
    bool ApplyOnlyOnRetry = false;
    // The first 1-based level number that varies.
    std::int32_t VariantStartLevel = 1;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("VariantEnabled", VariantEnabled);
        v("ApplyOnlyOnRetry", ApplyOnlyOnRetry);
        v("VariantStartLevel", VariantStartLevel);
    }
};

}  // namespace parlor
