#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Booster/BoosterMinigameEntry.h"
#include "Game/Modules/Inventory/ResourceConfigReference.h"

namespace parlor {

// The config asset of one booster: the resource holding its stock and the mini-games whose
// booster bar offers it. Its GUID is the booster's identity (BoosterConfigConstants).
class BoosterConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<BoosterMinigameEntry> MinigameBoosterButtons;
    ResourceConfigReference ResourceConfig;
    // Lower first; the first button is the rightmost.
    std::int32_t SortOrder = 0;

    template <class V>
    void Fields(V& v) {
        v("MinigameBoosterButtons", MinigameBoosterButtons);
        v("ResourceConfig", ResourceConfig);
        v("SortOrder", SortOrder);
    }

    bool IsOfferedIn(MiniGameType type) const;
    // The game's own text, else the booster resource's (resolved through `configService`, else
    // the global one); empty when neither has one.
    std::string GetDescriptionForMinigame(MiniGameType type, bool isConfirmation,
                                          ConfigService* configService = nullptr) const;

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
