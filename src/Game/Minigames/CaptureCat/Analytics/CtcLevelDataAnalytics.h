#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor::capturecat {

class CaptureCatModelContainer;

// Capture cat's level-report parameters, read from the level's container when asked. It holds
// the container, so a report made after the end of level dropped it still reads the level as it
// ended.
class CtcLevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
public:
    explicit CtcLevelDataAnalytics(std::shared_ptr<const CaptureCatModelContainer> modelContainer) : _modelContainer(std::move(modelContainer)) {}

protected:
    void AddLevelStartParams(AnalyticsParameters&) override {}
    bool TryCreateObstacles(std::vector<std::string>&) override { return false; }
    // "time_remaining_seconds": whole seconds left.
    void AddLevelWinParams(AnalyticsParameters& parameters) override;
    // "cats_remaining", "blocks_remaining", "unique_colors_remaining", "cats_captured_total",
    // "blocks_destroyed_total" over the live board; a block being destroyed counts as destroyed.
    void AddLevelLoseParams(AnalyticsParameters& parameters) override;

private:
    std::shared_ptr<const CaptureCatModelContainer> _modelContainer;
};

}  // namespace parlor::capturecat
