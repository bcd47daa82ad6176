#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor::triplematch {

class TRMModelContainer;

// Triple match's level-report parameters, read from the level's container when asked. It holds
// the container, so a report made after the win's end of level (which drops the container from
// the service) still reads the level as it ended.
class TRMLevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
public:
    explicit TRMLevelDataAnalytics(std::shared_ptr<const TRMModelContainer> container) : _modelContainer(std::move(container)) {}

protected:
    void AddLevelStartParams(AnalyticsParameters&) override {}
    bool TryCreateObstacles(std::vector<std::string>&) override { return false; }
    // "time_left": whole seconds left, rounded up (0 untimed).
    void AddLevelWinParams(AnalyticsParameters& parameters) override;
    // "lose_condition" ("timer" for a timed level out of time, else "tray"), "item_left" (on the
    // field) and "target_left" (the open objectives' counts).
    void AddLevelLoseParams(AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<const TRMModelContainer> _modelContainer;
};

}  // namespace parlor::triplematch
