#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Ads/AdFunnelEvent.h"
#include "Ads/AdInfo.h"

namespace parlor {

class AdjustService;
class IAnalyticsService;

// Turns the ad wrapper's show steps and revenue payments into analytics records: one
// AdInteracted per step, one AdRevenueReceived and one impression call per payment.
class AdAnalyticsReporter {
public:
    using Now = std::function<std::chrono::system_clock::time_point()>;
    static constexpr const char* Usd = "USD";
    static constexpr const char* UnknownNetwork = "unknown";
    static constexpr const char* UnknownPlacement = "unknown";
    static constexpr const char* ImpressionAdFormat = "rewarded";
    static constexpr const char* AdPlatform = "MaxMediation";

    // Without `now`, the engine's clock. The attribution id is fetched without waiting;
    // records sent before it arrives carry none.
    AdAnalyticsReporter(IAnalyticsService* analytics, AdjustService* adjustService, Now now = {});

    void OnFunnel(const AdFunnelEvent& e);
    void OnRevenue(const std::optional<std::string>& impressionId, const AdInfo& info);

    std::int32_t SessionAdCount() const { return _sessionAdCount; }

private:
    IAnalyticsService* _analytics;
    Now _now;
    // Shared with the fetch, which may end after the reporter.
    std::shared_ptr<std::optional<std::string>> _adjustAdid = std::make_shared<std::optional<std::string>>();
    std::int32_t _sessionAdCount = 0;
    std::map<std::string, std::chrono::system_clock::time_point> _displayedAtUtc;
};

}  // namespace parlor
