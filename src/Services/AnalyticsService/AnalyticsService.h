#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace engine {
class LineJournal;
}

namespace parlor {

class IStorageService;

// Stand-in for the analytics facade until its providers exist: every event becomes one JSON line
// of the journal "analytics/events.jsonl" in the data directory: {"name":...,"value":...,"fields":{...}}
// for a free-form event, {"name":...,"event_id":...,"record":{...}} for a typed record. Without a
// data directory events are dropped. The line is made when the event is tracked; its dispatch
// goes through the main-thread queue, and the journal (opened once, rotated past its bound) is
// flushed once a frame. A session is an id minted per run and kept in the key-value store, so the
// first run of a data directory is the first session.
class AnalyticsService final : public VTService<IAnalyticsService> {
public:
    static constexpr const char* EventsFile = "analytics/events.jsonl";
    static constexpr const char* SessionIdKey = "Analytics_SessionId";

    AnalyticsService();
    ~AnalyticsService() override;

    void SetDataDirectory(std::filesystem::path dataDirectory, std::uintmax_t maxJournalBytes = DefaultMaxJournalBytes);
    std::optional<std::filesystem::path> EventsPath() const;
    static constexpr std::uintmax_t DefaultMaxJournalBytes = 8u * 1024 * 1024;
    // Writes what the dispatched events left in the journal's buffer.
    void Flush();
    void UpdateService(float dt) override;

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
    // The lines tracked but not yet dispatched, shared with the queued dispatches; what is left
    // when the service goes is written then, so no event is lost at shutdown.
    struct Dispatch;
    std::shared_ptr<Dispatch> _dispatch;
    IStorageService* _storageService = nullptr;
    std::string _sessionId;
    bool _isFirstSession = true;
};

}  // namespace parlor
