#pragma once

#include <cstdint>
#include <string>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// One mini-game whose booster bar offers the booster, with that game's texts.
struct BoosterMinigameEntry : VTData {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // Part of the format; no rule limits the uses per level yet.
    std::int32_t MaxUsesPerLevel = 0;
    std::string Description;
    std::string ConfirmationDescription;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("MaxUsesPerLevel", MaxUsesPerLevel);
        v("Description", Description);
        v("ConfirmationDescription", ConfirmationDescription);
    }
    friend bool operator==(const BoosterMinigameEntry& a, const BoosterMinigameEntry& b) {
        return a.MiniGameType == b.MiniGameType && a.MaxUsesPerLevel == b.MaxUsesPerLevel &&
               a.Description == b.Description && a.ConfirmationDescription == b.ConfirmationDescription;
    }
};

}  // namespace parlor
