#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

class IAnalyticsService;

// The reports of one screen or popup visit, built in this one place for the screen stack and the
// popup service alike: each opening and closing is sent as the free-form "screen_open" or
// "screen_close" event and as the typed ScreenOpened or ScreenClosed record, under one event id.
class ScreenVisitReporting {
public:
    // "screen_id" and "time_since_app_launch_sec" (whole seconds).
    static nlohmann::json DefaultFields(const std::string& screenId, double sessionSeconds);
    // `fields` gets the event id added.
    static void ReportOpened(IAnalyticsService& analytics, nlohmann::json fields, double sessionSeconds,
                             const std::string& screenId, std::optional<bool> isFirstEntry, const std::string& gameState);
    static void ReportClosed(IAnalyticsService& analytics, nlohmann::json fields, double sessionSeconds,
                             const std::string& screenId, const std::string& gameState, std::int64_t durationMs);
};

}  // namespace parlor
