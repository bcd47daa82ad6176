#pragma once

#include "Game/Core/Analytics/RodLevelDataAnalytics.h"

namespace parlor::columnsort {

class ColumnSortLevelModel;

// Column sort's level-report parameters ("columnSort..."), counted over every rod of the board
// when built (extra rods included).
class ColumnSortLevelDataAnalytics : public RodLevelDataAnalytics {
public:
    explicit ColumnSortLevelDataAnalytics(const ColumnSortLevelModel& model);
};

}  // namespace parlor::columnsort
