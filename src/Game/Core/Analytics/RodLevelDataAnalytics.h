#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor {

// The level-report parameters of the games on the rod format (column sort, liquid sort): rods or
// bottles, pieces, empty slots and rods, hidden pieces and veils, and the colours with their
// counts, under the game's key prefix. The game's constructor counts; veils and hidden pieces are
// the obstacles, under the rod format's names.
class RodLevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
public:
    int RodsCount() const { return _rodsCount; }
    int TotalDonuts() const { return _totalDonuts; }
    int EmptySpacesCount() const { return _emptySpacesCount; }
    int EmptyRodsCount() const { return _emptyRodsCount; }
    int BoxesCount() const { return _boxesCount; }
    int VeilsCount() const { return _veilsCount; }
    // "colour:count" pairs in order of first appearance, joined by ",".
    const std::string& UniqueColorsAndAmount() const { return _uniqueColorsAndAmount; }

    // "<prefix>TotalRods", "<prefix>UniqueColors", "<prefix>TotalDonuts", "<prefix>TotalEmptySpaces",
    // then, only when above 0, "<prefix>TotalEmptyRods", "<prefix>BoxCount", "<prefix>VeilCount".
    void AddLevelStartParams(AnalyticsParameters& parameters) override;
    bool TryCreateObstacles(std::vector<std::string>& names) override;

protected:
    explicit RodLevelDataAnalytics(std::string keyPrefix) : _keyPrefix(std::move(keyPrefix)) {}

    int _rodsCount = 0;
    int _totalDonuts = 0;
    int _emptySpacesCount = 0;
    int _emptyRodsCount = 0;
    int _boxesCount = 0;
    int _veilsCount = 0;
    std::string _uniqueColorsAndAmount;

private:
    std::string _keyPrefix;
};

}  // namespace parlor
