#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor::arrowsaway {

class ARAModelContainer;

// Arrows away's level-report parameters, read from the level's container when asked. It holds
// the container, so a report made after the win's end of level still reads the level as it ended.
class ARALevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
public:
    using BoosterUsage = std::map<std::string, std::int32_t>;

    ARALevelDataAnalytics(std::shared_ptr<const ARAModelContainer> container, BoosterUsage boosters)
        : _modelContainer(std::move(container)), _boosters(std::move(boosters)) {}

    // The usage as a compact JSON object ("{}" when none).
    static std::string BoostersUsedJson(const BoosterUsage& boosters);

protected:
    void AddLevelStartParams(AnalyticsParameters&) override {}
    bool TryCreateObstacles(std::vector<std::string>&) override { return false; }
    // "tries_remaining" and "boosters_used".
    void AddLevelWinParams(AnalyticsParameters& parameters) override;
    // "arrows_remaining", "arrows_exited" (boosters' removals count as exits) and "boosters_used".
    void AddLevelLoseParams(AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<const ARAModelContainer> _modelContainer;
    BoosterUsage _boosters;
};

}  // namespace parlor::arrowsaway
