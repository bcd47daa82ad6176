/*
 * Copies the screen, the dot's category and its detail into one typed record and passes it to the
 * analytics service; no state is kept between calls.
 */
#include "Services/AnalyticsService/RedDotShownTracking.h"

#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

void RedDotShownTracking::TrackRedDotShown(IAnalyticsService& analytics, const std::string& screenId, RedDotShown::Category category,
                                           const std::string& detail) {
    RedDotShown record;
    record.ScreenId = screenId;
    record.CategoryValue = category;
    record.Detail = detail;
    analytics.TrackEvent(record);
}

}  // namespace parlor
