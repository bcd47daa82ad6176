/*
 * Sends each opening or closing of a screen twice, as loose JSON fields and as a typed record,
 * joined by a freshly made event id.
 */
#include "Services/UiManagerService/ScreenVisitReporting.h"

#include <nlohmann/json.hpp>

#include "Schemas/GeneratedCode/ScreenClosed.h"
#include "Schemas/GeneratedCode/ScreenOpened.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Utilities/Guid.h"

namespace parlor {

// The cast drops the fraction: 12.9 seconds is reported as 12.
nlohmann::json ScreenVisitReporting::DefaultFields(const std::string& screenId, double sessionSeconds) {
    return {{"screen_id", screenId}, {"time_since_app_launch_sec", static_cast<std::int32_t>(sessionSeconds)}};
}

// `fields` is a copy, so the caller's object stays without the id. It must be a JSON object or
// null, as setting a key on another kind throws.
void ScreenVisitReporting::ReportOpened(IAnalyticsService& analytics, nlohmann::json fields, double sessionSeconds,
                                        const std::string& screenId, std::optional<bool> isFirstEntry,
                                        const std::string& gameState) {
    const Guid eventId = Guid::NewGuid();
    fields["event_id"] = eventId.ToString('D');
    analytics.TrackScreenOpenEvent(fields);
    analytics.TrackEvent(ScreenOpened(sessionSeconds, screenId, isFirstEntry, gameState), eventId);
}

// The close gets an id of its own, not the opening's; the duration goes only into the typed
// record.
void ScreenVisitReporting::ReportClosed(IAnalyticsService& analytics, nlohmann::json fields, double sessionSeconds,
                                        const std::string& screenId, const std::string& gameState, std::int64_t durationMs) {
    const Guid eventId = Guid::NewGuid();
    fields["event_id"] = eventId.ToString('D');
    analytics.TrackScreenCloseEvent(fields);
    analytics.TrackEvent(ScreenClosed(sessionSeconds, screenId, gameState, durationMs), eventId);
}

}  // namespace parlor
