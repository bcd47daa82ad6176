#pragma once

#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor::closetsort {

// Closet sort's level-report parameters: none of its own, and no obstacle list.
class ClosetSortLevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
protected:
    void AddLevelStartParams(AnalyticsParameters&) override {}
    bool TryCreateObstacles(std::vector<std::string>&) override { return false; }
};

}  // namespace parlor::closetsort
