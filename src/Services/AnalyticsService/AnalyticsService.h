#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

// Stand-in for the analytics facade until its providers exist: every event becomes one JSON line
// appended to "analytics/events.jsonl" in the data directory: {"name":...,"value":...,"fields":{...}}
// for a free-form event, {"name":...,"event_id":...,"record":{...}} for a typed record. Without a
// data directory events are dropped.
class AnalyticsService final : public VTService<IAnalyticsService> {
public:
    static constexpr const char* EventsFile = "analytics/events.jsonl";

    AnalyticsService() { _receivesUpdates = false; }

    void SetDataDirectory(std::filesystem::path dataDirectory) { _dataDirectory = std::move(dataDirectory); }
    std::optional<std::filesystem::path> EventsPath() const;

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}

    // A write that fails is logged ("AnalyticsWriteError"); analytics never stops the game.
    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                          const nlohmann::json& fields) override;
    void TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride = std::nullopt) override;

private:
    void AppendLine(const nlohmann::json& line) const;

    std::optional<std::filesystem::path> _dataDirectory;
};

}  // namespace parlor
