#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Services/AnalyticsService/AnalyticsParameters.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

// Builds the parameters only a mini-game knows (how its board was built, its obstacles, how it
// ended) for the level reports. Each game manager builds one over its level model.
class MiniGameLevelDataAnalyticsBase {
public:
    virtual ~MiniGameLevelDataAnalyticsBase() = default;

    // Start: "obstaclesPresent" (the obstacle names joined by ",") when there are obstacles,
    // then the game's start parameters; Win: its win parameters; Lose and Abandon: its lose
    // parameters; none for any other status.
    std::optional<AnalyticsParameters> AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status);

    // Adds `value` under `key` only when it is above 0.
    static void AddIfNotZero(AnalyticsParameters& parameters, const std::string& key, std::int64_t value);

    // "key:count" for every entry in the range's order, joined by ","; `keyText` names a key
    // (an enumeration's member name, say).
    template <class Counts, class KeyText>
    static std::string DictToString(const Counts& counts, KeyText keyText) {
        std::string text;
        for (const auto& [key, count] : counts) {
            if (!text.empty()) text += ',';
            text += keyText(key);
            text += ':';
            text += std::to_string(count);
        }
        return text;
    }
    template <class Counts>
    static std::string DictToString(const Counts& counts) {
        return DictToString(counts, [](const auto& key) {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(key)>>) return std::to_string(key);
            else return std::string(key);
        });
    }

protected:
    virtual void AddLevelStartParams(AnalyticsParameters& parameters) = 0;
    // True, with the obstacle names, when the level holds obstacles.
    virtual bool TryCreateObstacles(std::vector<std::string>& names) = 0;
    virtual void AddLevelWinParams(AnalyticsParameters& /*parameters*/) {}
    virtual void AddLevelLoseParams(AnalyticsParameters& /*parameters*/) {}
};

}  // namespace parlor
