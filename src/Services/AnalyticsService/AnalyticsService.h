#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

class IStorageService;

// Stand-in for the analytics facade until its providers exist: every event becomes one JSON line
// appended to "analytics/events.jsonl" in the data directory: {"name":...,"value":...,"fields":{...}}
// for a free-form event, {"name":...,"event_id":...,"record":{...}} for a typed record. Without a
// data directory events are dropped. A session is an id minted per run and kept in the key-value
// store, so the first run of a data directory is the first session.
class AnalyticsService final : public VTService<IAnalyticsService> {
public:
    static constexpr const char* EventsFile = "analytics/events.jsonl";
    static constexpr const char* SessionIdKey = "Analytics_SessionId";

    AnalyticsService() { _receivesUpdates = false; }

    void SetDataDirectory(std::filesystem::path dataDirectory) { _dataDirectory = std::move(dataDirectory); }
    std::optional<std::filesystem::path> EventsPath() const;

    // Finds the key-value store when there is one; sessions are kept in memory otherwise.
    void Init(ContextBase& context) override;
    void Activate() override {}

    bool SetAttributionAuthorization(bool isAuthorized) override;
    void StartSession() override;
    std::string SessionId() const override { return _sessionId; }
    bool IsFirstSession() const override { return _isFirstSession; }
    void TrackAppLaunchStarted() override;

    // A write that fails is logged ("AnalyticsWriteError"); analytics never stops the game.
    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                          const nlohmann::json& fields) override;
    void TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride = std::nullopt) override;

private:
    void AppendLine(const nlohmann::json& line) const;

    std::optional<std::filesystem::path> _dataDirectory;
    IStorageService* _storageService = nullptr;
    std::string _sessionId;
    bool _isFirstSession = true;
};

}  // namespace parlor
