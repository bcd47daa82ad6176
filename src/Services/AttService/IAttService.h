#pragma once

#include <optional>
#include <string>

#include "Ads/AdTrackingStatus.h"
#include "engine/async/Task.h"

namespace parlor {

// Tracking consent: the platform prompt and the flag the other SDKs are set up with.
class IAttService {
public:
    virtual ~IAttService() = default;

    // As last set.
    virtual bool IsAuthorized() const = 0;
    // Unavailable at once on every platform but iOS.
    virtual engine::Task<AdTrackingStatus> RequestAttAsync() = 0;
    virtual void SetAuthorization(bool authorized) = 0;
    // The consent analytics; only on iOS and only for a choice.
    virtual void EmitConsentAnalytics(const std::optional<std::string>& choice) = 0;
};

}  // namespace parlor
