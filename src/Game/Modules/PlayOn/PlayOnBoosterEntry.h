#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"
#include "Game/Modules/PlayOn/PlayOnLimitBehavior.h"
#include "Vantor/VTSpriteReference.h"

namespace parlor {

// One play-on offer: a mini-game and a reason for losing, the booster a continue applies and
// its coin prices. A free continue comes from a play-on token, never from a price of 0.
struct PlayOnBoosterEntry : VTData {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    MiniGameFailReason FailReason = MiniGameFailReason::OutOfAttempts;
    BoosterConfigReference BoosterConfig;
    PlayOnLimitBehavior LimitBehavior = PlayOnLimitBehavior::StopAtLimit;
    std::string HeaderText;
    std::string TagPlateText;
    // Used only with StopAtLimit.
    std::int32_t MaxUsesPerAttempt = 0;
    // The coin price of each consecutive continue, the first at index 0; needs at least one.
    std::vector<std::int32_t> CostAmountPerUse;
    VTSpriteReference TagIcon;
    std::string ShortEffectText;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("FailReason", FailReason);
        v("BoosterConfig", BoosterConfig);
        v("LimitBehavior", LimitBehavior);
        v("HeaderText", HeaderText);
        v("TagPlateText", TagPlateText);
        v("MaxUsesPerAttempt", MaxUsesPerAttempt);
        v("CostAmountPerUse", CostAmountPerUse);
        v("TagIcon", TagIcon);
        v("ShortEffectText", ShortEffectText);
    }
};

}  // namespace parlor
