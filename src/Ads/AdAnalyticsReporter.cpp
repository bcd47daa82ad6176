/*
 * Turns ad events into analytics records. Funnel events become one AdInteracted each, with a
 * running display count and the time between display and end; revenue events become an
 * AdRevenueReceived record plus an ad impression call. The constructor starts a background fetch
 * of the Adjust id, and both handlers copy whatever that fetch has stored by then. OnFunnel relies
 * on Displayed arriving before Completed or Dismissed under the same impression id, since the
 * start time is kept per id.
 */
#include "Ads/AdAnalyticsReporter.h"

#include <algorithm>
#include <exception>

#include "Schemas/GeneratedCode/AdInteracted.h"
#include "Schemas/GeneratedCode/AdRevenueReceived.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Utilities/Guid.h"
#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"

namespace parlor {

namespace {

// Takes the target as a shared pointer by value, so the slot stays alive while the coroutine is
// suspended. The service is held by reference and must outlive the fetch.
engine::Task<void> FetchAdjustAdid(AdjustService& adjust, std::shared_ptr<std::optional<std::string>> target) {
    try {
        std::string adid = co_await adjust.GetAdidAsync();
        if (!adid.empty()) *target = std::move(adid);
    } catch (const std::exception&) {
        // No id then: the records simply go without it.
    }
}

// A missing id and one that does not parse both give Guid::Empty, so a malformed id never stops a
// record.
Guid ImpressionGuid(const std::optional<std::string>& id) {
    if (!id) return Guid::Empty;
    return Guid::TryParse(*id).value_or(Guid::Empty);
}

AdInteracted::Action ActionOf(AdFunnelPhase phase) {
    switch (phase) {
        case AdFunnelPhase::Requested: return AdInteracted::Action::Requested;
        case AdFunnelPhase::Displayed: return AdInteracted::Action::Displayed;
        case AdFunnelPhase::Completed: return AdInteracted::Action::Completed;
        case AdFunnelPhase::Dismissed: return AdInteracted::Action::Dismissed;
        // Any phase not listed above is reported as Failed, matching the default branch in
        // OnFunnel.
        default: return AdInteracted::Action::Failed;
    }
}

std::optional<AdInteracted::FailureReason> FailureOf(const std::optional<AdFailureReason>& reason) {
    if (!reason) return std::nullopt;
    switch (*reason) {
        case AdFailureReason::NoFill: return AdInteracted::FailureReason::NoFill;
        case AdFailureReason::Timeout: return AdInteracted::FailureReason::Timeout;
        case AdFailureReason::SdkError: return AdInteracted::FailureReason::SdkError;
        case AdFailureReason::NetworkError: return AdInteracted::FailureReason::NetworkError;
    }
    return std::nullopt;
}

// Matching is exact and case-sensitive: "exact" gives Exact, while "Exact" or an empty text gives
// Undisclosed.
AdRevenueReceived::Precision PrecisionOf(const std::string& text) {
    if (text == "exact") return AdRevenueReceived::Precision::Exact;
    if (text == "publisher_defined") return AdRevenueReceived::Precision::PublisherDefined;
    if (text == "estimated") return AdRevenueReceived::Precision::Estimated;
    return AdRevenueReceived::Precision::Undisclosed;
}

std::optional<std::string> NoneIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

AdAnalyticsReporter::AdAnalyticsReporter(IAnalyticsService* analytics, AdjustService* adjustService, Now now)
    : _analytics(analytics), _now(std::move(now)) {
    // The engine clock is looked up at each call, not here, so a current engine is needed once
    // events arrive.
    if (!_now) _now = [] { return engine::Engine::Current().Clock().UtcNow(); };
    if (adjustService) {
        try {
            FetchAdjustAdid(*adjustService, _adjustAdid).Forget();
        } catch (const std::exception&) {
        }
    }
}

void AdAnalyticsReporter::OnFunnel(const AdFunnelEvent& e) {
    std::optional<std::int64_t> sessionAdCount;
    std::optional<std::int64_t> durationMs;
    std::optional<AdInteracted::FailureReason> failure;
    switch (e.Phase) {
        case AdFunnelPhase::Displayed:
            // Incremented before use, so the first display reports 1. Other phases leave the field
            // unset.
            sessionAdCount = ++_sessionAdCount;
            if (!e.ImpressionId.empty()) _displayedAtUtc[e.ImpressionId] = _now();
            break;
        case AdFunnelPhase::Completed:
        case AdFunnelPhase::Dismissed:
            if (auto it = _displayedAtUtc.find(e.ImpressionId); !e.ImpressionId.empty() && it != _displayedAtUtc.end()) {
                const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(_now() - it->second).count();
                durationMs = std::max<std::int64_t>(0, elapsed);
                // Erasing makes the first end event the only one with a duration: displayed at
                // 10.000 s and Completed at 40.250 s gives 30250 ms, and a Dismissed after it
                // carries none.
                _displayedAtUtc.erase(it);
            }
            break;
        case AdFunnelPhase::Requested: break;
        default:
            // A failed ad gets no duration, and its start time is dropped so the map does not keep
            // it.
            if (!e.ImpressionId.empty()) _displayedAtUtc.erase(e.ImpressionId);
            failure = FailureOf(e.FailureReason);
            break;
    }
    // Checked only after the bookkeeping, so the count and start times stay right without
    // analytics.
    if (!_analytics) return;
    AdInteracted record;
    record.ActionValue = ActionOf(e.Phase);
    record.AdFormatValue = AdInteracted::AdFormat::RewardedVideo;
    record.Placement = e.Placement.empty() ? std::string(UnknownPlacement) : e.Placement;
    record.ImpressionId = ImpressionGuid(e.ImpressionId);
    record.SessionAdCount = sessionAdCount;
    record.DurationMs = durationMs;
    record.FailureReasonValue = failure;
    record.AdjustAdid = *_adjustAdid;
    _analytics->TrackEvent(record);
}

void AdAnalyticsReporter::OnRevenue(const std::optional<std::string>& impressionId, const AdInfo& info) {
    if (!_analytics) return;
    const std::string network = info.NetworkName.empty() ? std::string(UnknownNetwork) : info.NetworkName;
    AdRevenueReceived record;
    record.PublisherRevenue = info.Revenue;
    record.PrecisionValue = PrecisionOf(info.RevenuePrecision);
    record.Placement = NoneIfEmpty(info.Placement);
    record.NetworkPlacementId = NoneIfEmpty(info.NetworkPlacement);
    record.NetworkName = network;
    record.ImpressionId = ImpressionGuid(impressionId);
    record.Currency = Usd;
    record.AdunitId = NoneIfEmpty(info.AdUnitId);
    record.AdjustAdid = *_adjustAdid;
    record.AdFormatValue = AdRevenueReceived::AdFormat::RewardedVideo;
    _analytics->TrackEvent(record);
    // Shares the network fallback with the record above, but passes the ad unit id as it is, even
    // when empty.
    _analytics->TrackAdImpression(AdPlatform, network, ImpressionAdFormat, info.AdUnitId, Usd, info.Revenue);
}

}  // namespace parlor
