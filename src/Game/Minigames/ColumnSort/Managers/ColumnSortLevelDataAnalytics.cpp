#include "Game/Minigames/ColumnSort/Managers/ColumnSortLevelDataAnalytics.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

namespace parlor::columnsort {

ColumnSortLevelDataAnalytics::ColumnSortLevelDataAnalytics(const ColumnSortLevelModel& model) {
    std::vector<std::pair<RodItemColor, int>> colors;
    for (const RodDataModel& rod : model.Rods()) {
        ++_rodsCount;
        if (rod.Type() == RodType::Covered) ++_veilsCount;
        if (rod.IsEmpty()) ++_emptyRodsCount;
        _emptySpacesCount += rod.Capacity() - rod.Count();
        for (const RodElement& piece : rod.Items()) {
            ++_totalDonuts;
            if (piece.ElementType == RodElementType::HiddenItem) ++_boxesCount;
            auto it = std::find_if(colors.begin(), colors.end(), [&](const auto& c) { return c.first == piece.ItemData.Color; });
            if (it == colors.end()) colors.emplace_back(piece.ItemData.Color, 1);
            else ++it->second;
        }
    }
    _uniqueColorsAndAmount = DictToString(colors, [](RodItemColor color) { return std::string(RodItemColorName(color)); });
}

void ColumnSortLevelDataAnalytics::AddLevelStartParams(AnalyticsParameters& parameters) {
    parameters["columnSortTotalRods"] = static_cast<std::int64_t>(_rodsCount);
    parameters["columnSortUniqueColors"] = _uniqueColorsAndAmount;
    parameters["columnSortTotalDonuts"] = static_cast<std::int64_t>(_totalDonuts);
    parameters["columnSortTotalEmptySpaces"] = static_cast<std::int64_t>(_emptySpacesCount);
    AddIfNotZero(parameters, "columnSortTotalEmptyRods", _emptyRodsCount);
    AddIfNotZero(parameters, "columnSortBoxCount", _boxesCount);
    AddIfNotZero(parameters, "columnSortVeilCount", _veilsCount);
}

bool ColumnSortLevelDataAnalytics::TryCreateObstacles(std::vector<std::string>& names) {
    names.clear();
    if (_veilsCount == 0 && _boxesCount == 0) return false;
    if (_veilsCount > 0) names.emplace_back("ColumnSortVeil");
    if (_boxesCount > 0) names.emplace_back("ColumnSortBox");
    return true;
}

}  // namespace parlor::columnsort
