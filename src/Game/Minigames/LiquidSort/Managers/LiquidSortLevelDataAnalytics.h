#pragma once

#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor {
class ConfigService;
}

namespace parlor::liquidsort {

class LiquidSortModelContainer;

// Liquid sort's level-report parameters, counted over every bottle of the level as it stands when
// built (extra bottles included). Hidden units count in their colour and as boxes; veiled bottles
// and hidden units are the obstacles, under the rod format's names.
class LiquidSortLevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
public:
    // `configs` names the colours' configs; without it the global config service does.
    explicit LiquidSortLevelDataAnalytics(const LiquidSortModelContainer& container, ConfigService* configs = nullptr);

    int RodsCount() const { return _rodsCount; }
    int TotalDonuts() const { return _totalDonuts; }
    int EmptySpacesCount() const { return _emptySpacesCount; }
    int EmptyRodsCount() const { return _emptyRodsCount; }
    int BoxesCount() const { return _boxesCount; }
    int VeilsCount() const { return _veilsCount; }
    // "config text:count" per colour config, in order of first appearance, joined by ",".
    const std::string& UniqueColorsAndAmount() const { return _uniqueColorsAndAmount; }

    void AddLevelStartParams(AnalyticsParameters& parameters) override;
    bool TryCreateObstacles(std::vector<std::string>& names) override;

private:
    int _rodsCount = 0;
    int _totalDonuts = 0;
    int _emptySpacesCount = 0;
    int _emptyRodsCount = 0;
    int _boxesCount = 0;
    int _veilsCount = 0;
    std::string _uniqueColorsAndAmount;
};

}  // namespace parlor::liquidsort
