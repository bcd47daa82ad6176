#pragma once

#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor::columnsort {

class ColumnSortLevelModel;

// Column sort's level-report parameters, counted over every rod of the board when built (extra
// rods included).
class ColumnSortLevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
public:
    explicit ColumnSortLevelDataAnalytics(const ColumnSortLevelModel& model);

    int RodsCount() const { return _rodsCount; }
    int TotalDonuts() const { return _totalDonuts; }
    int EmptySpacesCount() const { return _emptySpacesCount; }
    int EmptyRodsCount() const { return _emptyRodsCount; }
    int BoxesCount() const { return _boxesCount; }
    int VeilsCount() const { return _veilsCount; }
    // "Colour:count" pairs in order of first appearance.
    const std::string& UniqueColorsAndAmount() const { return _uniqueColorsAndAmount; }

protected:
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

}  // namespace parlor::columnsort
