#pragma once

#include <string>

#include "Schemas/GeneratedCode/RedDotShown.h"

namespace parlor {

class IAnalyticsService;

// The "RedDotShown" record of a red dot a screen showed: which screen, which kind of dot and what
// it stands for.
struct RedDotShownTracking {
    static void TrackRedDotShown(IAnalyticsService& analytics, const std::string& screenId, RedDotShown::Category category,
                                 const std::string& detail);
};

}  // namespace parlor
