#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

class IGeneratedDataSchema;

// One provider adapter of the analytics facade. The facade calls it on the main thread, one
// report at a time; an exception it throws costs only its own delivery.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;

    // The adapter's fixed name, for the facade's error lines.
    virtual std::string GetWrapperName() const = 0;
    // `fields` is the one object every adapter of the list sees, in turn.
    virtual void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue, nlohmann::json& fields) = 0;
    virtual void TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency, float amount,
                                    const std::string& itemType, const std::string& itemId, nlohmann::json& fields) = 0;
    virtual void TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus, const std::string& progression01,
                                       const std::string& progression02, const std::string& progression03, std::int32_t score,
                                       std::int32_t currentLives, nlohmann::json& fields) = 0;
    virtual void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) = 0;
    virtual void TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                                   const std::string& adUnitName, const std::string& currency, double value) = 0;
    // Once, before any report reaches it.
    virtual void Init() = 0;
};

}  // namespace parlor
