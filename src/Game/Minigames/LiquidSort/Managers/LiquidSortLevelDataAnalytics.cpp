#include "Game/Minigames/LiquidSort/Managers/LiquidSortLevelDataAnalytics.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"

namespace parlor::liquidsort {

LiquidSortLevelDataAnalytics::LiquidSortLevelDataAnalytics(const LiquidSortModelContainer& container, ConfigService* configs) {
    std::vector<std::pair<BottleItemConfigReference, int>> colors;
    for (const auto& bottle : container.Bottles) {
        ++_rodsCount;
        if (bottle->IsCovered()) ++_veilsCount;
        int filled = 0;
        for (const BottleItemModel& item : bottle->Items) {
            if (item.IsEmpty()) continue;
            ++filled;
            if (item.IsHidden) ++_boxesCount;
            const auto it = std::ranges::find_if(colors, [&](const auto& c) { return c.first.SameColor(item.Config); });
            if (it == colors.end()) colors.emplace_back(item.Config, 1);
            else ++it->second;
        }
        _totalDonuts += filled;
        _emptySpacesCount += bottle->Capacity() - filled;
        if (filled == 0) ++_emptyRodsCount;
    }
    _uniqueColorsAndAmount = DictToString(colors, [&](const BottleItemConfigReference& color) {
        // A colour whose config is not loaded is named by its id, as a config without a name is.
        const BottleItemConfig* config = color.Get(configs);
        return config ? config->ToString() : color.Id().ToString('D');
    });
}

void LiquidSortLevelDataAnalytics::AddLevelStartParams(AnalyticsParameters& parameters) {
    parameters["liquidSortTotalRods"] = static_cast<std::int64_t>(_rodsCount);
    parameters["liquidSortUniqueColors"] = _uniqueColorsAndAmount;
    parameters["liquidSortTotalDonuts"] = static_cast<std::int64_t>(_totalDonuts);
    parameters["liquidSortTotalEmptySpaces"] = static_cast<std::int64_t>(_emptySpacesCount);
    AddIfNotZero(parameters, "liquidSortTotalEmptyRods", _emptyRodsCount);
    AddIfNotZero(parameters, "liquidSortBoxCount", _boxesCount);
    AddIfNotZero(parameters, "liquidSortVeilCount", _veilsCount);
}

bool LiquidSortLevelDataAnalytics::TryCreateObstacles(std::vector<std::string>& names) {
    names.clear();
    if (_veilsCount == 0 && _boxesCount == 0) return false;
    if (_veilsCount > 0) names.emplace_back("ColumnSortVeil");
    if (_boxesCount > 0) names.emplace_back("ColumnSortBox");
    return true;
}

}  // namespace parlor::liquidsort
