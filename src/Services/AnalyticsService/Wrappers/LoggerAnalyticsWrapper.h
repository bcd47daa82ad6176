#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"

namespace parlor {

// A diagnostic adapter for tests: it checks that a typed record serialises and its metadata
// flattens, and writes an error line to the engine console only when one does not. The facade
// never adds it.
class LoggerAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    static constexpr const char* WrapperName = "Logger";
    static constexpr const char* Tag = "[Analytics:Logger] ";

    std::string GetWrapperName() const override { return WrapperName; }
    void TrackCustomEvent(const std::string&, std::optional<float>, nlohmann::json&) override {}
    void TrackResourceEvent(IAnalyticsService::ResourceFlow, const std::string&, float, const std::string&, const std::string&,
                            nlohmann::json&) override {}
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus, const std::string& progression01, const std::string& progression02,
                               const std::string& progression03, std::int32_t, std::int32_t, nlohmann::json&) override;
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override;
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) override {}
    void Init() override {}

    // "{", one line "  key : value," per entry (no comma after the last), "}".
    static std::string FormatMetadata(const std::map<std::string, std::string>& metadata);
    // "key=value" per field, joined by ", "; empty without fields.
    static std::string FormatFields(const nlohmann::json& fields);
};

}  // namespace parlor
