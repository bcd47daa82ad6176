#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/MinigameConfigReference.h"
#include "Game/Modules/LevelProgression/PlaceHolderMinigameConfig.h"

namespace parlor {

// The game's mini-games in play order (StarUnlockAmount never decreases along the list), the
// placeholder tiles, and run-time caches of the play order reordered by the player's first
// choice. A singleton config; the caches live only in the loaded object.
class MinigameCollectionConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<MinigameConfigReference> Minigames;
    // How many games a new player chooses the first from; 0 = no initial choice is offered.
    std::int32_t InitialMinigameSelectionCount = 0;
    std::vector<PlaceHolderMinigameConfig> PlaceHolderMinigames;
    std::int32_t CachedGameOptionIndex = 0;

    // The reordered play order for CachedGameOptionIndex; null until first built. The two
    // swapped entries are clones owned here.
    std::optional<std::vector<MinigameConfig*>> CachedGameOptionMinigames;
    std::vector<std::shared_ptr<MinigameConfig>> CachedGameOptionClones;
    // Debug sequence names by game; no lookup applies them.
    std::optional<std::map<MiniGameType, std::string>> SequenceOverrides;
    std::vector<MinigameConfig*> SequenceOverrideAppliedCache;
    std::vector<MinigameConfig*> SequenceOverrideAppliedSource;

    template <class V>
    void Fields(V& v) {
        v("InitialMinigameSelectionCount", InitialMinigameSelectionCount);
        v("Minigames", Minigames);
        v("PlaceHolderMinigames", PlaceHolderMinigames);
        v("CachedGameOptionIndex", CachedGameOptionIndex);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
