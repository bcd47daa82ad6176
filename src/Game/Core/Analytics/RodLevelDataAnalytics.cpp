/*
 * Copies the counts held in the protected fields into the start report and derives the obstacle
 * names from two of them. Nothing is counted or checked here, so the fields must be filled before
 * the report is built.
 */
#include "Game/Core/Analytics/RodLevelDataAnalytics.h"

namespace parlor {

void RodLevelDataAnalytics::AddLevelStartParams(AnalyticsParameters& parameters) {
    parameters[_keyPrefix + "TotalRods"] = static_cast<std::int64_t>(_rodsCount);
    parameters[_keyPrefix + "UniqueColors"] = _uniqueColorsAndAmount;
    parameters[_keyPrefix + "TotalDonuts"] = static_cast<std::int64_t>(_totalDonuts);
    // Zero is still reported for these totals, unlike the three counts below.
    parameters[_keyPrefix + "TotalEmptySpaces"] = static_cast<std::int64_t>(_emptySpacesCount);
    AddIfNotZero(parameters, _keyPrefix + "TotalEmptyRods", _emptyRodsCount);
    AddIfNotZero(parameters, _keyPrefix + "BoxCount", _boxesCount);
    AddIfNotZero(parameters, _keyPrefix + "VeilCount", _veilsCount);
}

bool RodLevelDataAnalytics::TryCreateObstacles(std::vector<std::string>& names) {
    names.clear();
    // The list is already cleared, so a false result leaves no stale names. With 2 veils and 1 box
    // the report gets "ColumnSortVeil,ColumnSortBox".
    if (_veilsCount == 0 && _boxesCount == 0) return false;
    if (_veilsCount > 0) names.emplace_back("ColumnSortVeil");
    if (_boxesCount > 0) names.emplace_back("ColumnSortBox");
    return true;
}

}  // namespace parlor
