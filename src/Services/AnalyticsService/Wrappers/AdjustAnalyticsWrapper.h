#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"

namespace parlor {

// The attribution adapter. Attribution events and ad-revenue reports are not made yet: every
// report returns at once.
class AdjustAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    static constexpr const char* WrapperName = "Adjust";

    std::string GetWrapperName() const override { return WrapperName; }
    void TrackCustomEvent(const std::string&, std::optional<float>, nlohmann::json&) override {}
    void TrackResourceEvent(IAnalyticsService::ResourceFlow, const std::string&, float, const std::string&, const std::string&,
                            nlohmann::json&) override {}
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus, const std::string&, const std::string&, const std::string&,
                               std::int32_t, std::int32_t, nlohmann::json&) override {}
    void TrackEvent(const IGeneratedDataSchema&, const IGeneratedDataSchema&) override {}
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) override {}
    void Init() override {}
};

}  // namespace parlor
