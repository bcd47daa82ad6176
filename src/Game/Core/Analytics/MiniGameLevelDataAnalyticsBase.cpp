/*
 * Maps a level's status to the extra parameters for its analytics report, leaving the
 * game-specific values to virtual hooks. The obstacle list goes in before the start hook runs, so
 * a game can still overwrite it there.
 */
#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor {

std::optional<AnalyticsParameters> MiniGameLevelDataAnalyticsBase::AdditionalParamsForAnalytics(
    IAnalyticsService::LevelStatus status) {
    using Status = IAnalyticsService::LevelStatus;
    AnalyticsParameters parameters;
    switch (status) {
        case Status::Start: {
            std::vector<std::string> obstacles;
            if (TryCreateObstacles(obstacles)) {
                std::string joined;
                // The comma depends on what is joined so far, so "A" and "B" give "A,B" with no
                // leading comma.
                for (const auto& name : obstacles) joined += (joined.empty() ? "" : ",") + name;
                parameters["obstaclesPresent"] = std::move(joined);
            }
            AddLevelStartParams(parameters);
            return parameters;
        }
        case Status::Win: AddLevelWinParams(parameters); return parameters;
        case Status::Lose:
        case Status::Abandon: AddLevelLoseParams(parameters); return parameters;
    }
    // Differs from an empty map, which a Win gives when the game adds no win parameters.
    return std::nullopt;
}

void MiniGameLevelDataAnalyticsBase::AddIfNotZero(AnalyticsParameters& parameters, const std::string& key, std::int64_t value) {
    if (value > 0) parameters[key] = value;
}

}  // namespace parlor
