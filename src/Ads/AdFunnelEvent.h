#pragma once

#include <optional>
#include <string>

#include "Ads/AdFailureReason.h"
#include "Ads/AdFunnelPhase.h"

namespace parlor {

// One step of a rewarded show; the reason only with Failed.
struct AdFunnelEvent {
    std::string ImpressionId;
    AdFunnelPhase Phase = AdFunnelPhase::Requested;
    std::string Placement;
    std::optional<AdFailureReason> FailureReason;

    friend bool operator==(const AdFunnelEvent&, const AdFunnelEvent&) = default;
};

}  // namespace parlor
