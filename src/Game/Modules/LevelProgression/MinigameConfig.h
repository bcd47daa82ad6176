#pragma once

#include <cstdint>
#include <string>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"
#include "Game/Modules/Mastery/MasteryProgressionConfigReference.h"

namespace parlor {

// One mini-game of the collection: which game, the stars that unlock it and its level sequence.
class MinigameConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // In the asset as its number (0 to 8).
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // Stars needed to unlock; 0 = unlocked from the start.
    std::int32_t StarUnlockAmount = 0;
    // The level sequence file of the game (without ".json").
    std::string SequenceName;
    // The game's ladder of mastery badges.
    MasteryProgressionConfigReference MasteryConfig;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("StarUnlockAmount", StarUnlockAmount);
        v("SequenceName", SequenceName);
        v("MasteryConfig", MasteryConfig);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
