#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class BoosterConfig;
class BoosterModel;
class GameMetaModelContainer;

// Which boosters each mini-game offers, in bar order, and how often each was used in the level.
class BoosterDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // The saved record; null without a save.
    const BoosterModel* Model() const;
    // Every loaded booster (derived configs included) with an entry for that game, once each,
    // by SortOrder (ties in no defined order).
    std::vector<BoosterConfig*> GetBoostersForMinigame(MiniGameType type) const;
    std::int32_t GetCurrentBoosterUsedAmount(const BoosterConfig& config) const;
    // Config asset name to uses in this level; uses of boosters without a loaded config are left out.
    std::map<std::string, std::int32_t> GetBoosterUsageSummary() const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
