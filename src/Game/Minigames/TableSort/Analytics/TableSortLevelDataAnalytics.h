#pragma once

#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor::tablesort {

class TableSortLevel;

// The level-report parameters of a table-sort board as it stands when they are asked for:
// muffins on the board, in mystery boxes and queued in dispensers, their colours in order of
// first appearance, boxes and dispensers (the obstacles).
class TableSortLevelDataAnalytics final : public MiniGameLevelDataAnalyticsBase {
public:
    explicit TableSortLevelDataAnalytics(const TableSortLevel& model);

    const std::string& UniqueColorsAndAmount() const { return _uniqueColorsAndAmount; }
    int TotalMuffins() const { return _totalMuffins; }
    int BoxesCount() const { return _boxesCount; }
    int DispensersCount() const { return _dispensersCount; }
    int DispensersItemsCount() const { return _dispensersItemsCount; }

protected:
    // "tableSortUniqueColors", "tableSortTotalMuffins", then, only when above 0,
    // "tableSortBoxCount", "tableSortDispenserCount", "tableSortDispenserItemCount".
    void AddLevelStartParams(AnalyticsParameters& parameters) override;
    // Dispensers first, then boxes.
    bool TryCreateObstacles(std::vector<std::string>& names) override;

private:
    std::string _uniqueColorsAndAmount;
    int _totalMuffins = 0;
    int _boxesCount = 0;
    int _dispensersCount = 0;
    int _dispensersItemsCount = 0;
};

}  // namespace parlor::tablesort
