#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"

namespace parlor {

// An adapter that reads only typed records: the custom, resource, progression and ad-impression
// reports return at once.
class TypedRecordAnalyticsWrapper : public IAnalyticsWrapper {
public:
    void TrackCustomEvent(const std::string&, std::optional<float>, nlohmann::json&) final {}
    void TrackResourceEvent(IAnalyticsService::ResourceFlow, const std::string&, float, const std::string&, const std::string&,
                            nlohmann::json&) final {}
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus, const std::string&, const std::string&, const std::string&,
                               std::int32_t, std::int32_t, nlohmann::json&) final {}
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) final {}
};

}  // namespace parlor
