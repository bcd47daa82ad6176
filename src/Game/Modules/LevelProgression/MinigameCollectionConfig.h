#pragma once

#include <cstdint>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfigReference.h"

namespace parlor {

// The game's mini-games in play order. A singleton config.
class MinigameCollectionConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<MinigameConfigReference> Minigames;
    // How many games a new player chooses the first from; 0 = no initial choice is offered.
    std::int32_t InitialMinigameSelectionCount = 0;

    template <class V>
    void Fields(V& v) {
        v("Minigames", Minigames);
        v("InitialMinigameSelectionCount", InitialMinigameSelectionCount);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
