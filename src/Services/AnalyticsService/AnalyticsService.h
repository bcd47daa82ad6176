#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Core/Views/TouchPressWatch.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "engine/core/Signal.h"

namespace parlor {

class FirstSessionRetentionTracker;
class IAnalyticsWrapper;
class ICrashlyticsService;
class IGameStateService;
class IPlayerSettingsService;
class IStorageService;
class SharedAnalyticsMetadata;

// The analytics facade. Each report travels on one of five channels (custom event, typed record,
// progression, resource, ad impression): the call queues it on the main-thread queue, and at the
// next drain the provider adapters receive it in list order, each call guarded so that a failing
// adapter costs only its own delivery. A typed record's metadata is taken at the call. The list
// is empty until SetAttributionAuthorization.
class AnalyticsService final : public VTService<IAnalyticsService> {
public:
    // The key of the one id per run that older versions kept; a store holding it has seen a run.
    static constexpr const char* SessionIdKey = "Analytics_SessionId";
    // The running analytics session (the checkpoint) and an ended one whose end is still being
    // delivered.
    static constexpr const char* CheckpointSessionIdKey = "AnalyticsSession.Id";
    static constexpr const char* CheckpointSessionStartKey = "AnalyticsSession.StartUnixMs";
    static constexpr const char* CheckpointLastSeenKey = "AnalyticsSession.LastSeenUnixMs";
    static constexpr const char* PendingEndSessionIdKey = "AnalyticsSession.PendingEndId";
    static constexpr const char* PendingEndSessionStartKey = "AnalyticsSession.PendingEndStartUnixMs";
    static constexpr const char* PendingEndSessionLastSeenKey = "AnalyticsSession.PendingEndLastSeenUnixMs";
    static constexpr std::int64_t CheckpointIntervalMs = 5000;
    static constexpr std::int64_t PendingEndDeliveryWindowMs = 30000;
    static constexpr double ReturnThresholdSec = 1800.0;
    // Crash-report titles of an adapter whose Init failed and of a record whose metadata could
    // not be built.
    static constexpr const char* WrapperInitFailedTitle = "AnalyticsWrapperInitFailed";
    static constexpr const char* MetadataFailedTitle = "AnalyticsMetadataFailed";

    AnalyticsService();
    ~AnalyticsService() override;

    // Where session and retention times come from: the device's UTC clock in Unix milliseconds
    // and the real time since the engine started in seconds. Tests replace them.
    struct Clocks {
        std::function<std::int64_t()> unixMsNow;
        std::function<double()> secondsSinceStart;
    };
    void SetClocks(Clocks clocks);

    // An adapter SetAttributionAuthorization adds at `position` of its list (past the end: last).
    // Afterwards the list never changes: a later call is std::logic_error.
    void InsertWrapper(std::size_t position, std::unique_ptr<IAnalyticsWrapper> wrapper);
    // The session checkpoint and the retention checkpoints.
    void UpdateService(float dt) override;
    // The engine's background and quit moments; nothing happens before any adapter exists. The
    // quit hands every report still queued to the adapters at once, while their services stand.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    // A battery level of 0..1 in whole percent; -1 for an unknown (negative) level.
    static std::int64_t BatteryPercent(float level);
    // The level keys of a record's metadata: those of an active context, none otherwise.
    static void ApplyLevelContext(SharedAnalyticsMetadata& metadata, const LevelContext& context);
    // The running analytics session's id; empty before the first StartSession.
    const std::string& AnalyticsSessionId() const { return _analyticsSessionId; }

    // Finds the key-value store, the game states and the crash reporter when there are.
    void Init(ContextBase& context) override;
    // Leaving a mini-game state lets go of the last level's context.
    void Activate() override;

    std::string SessionId() const override { return _sessionId; }
    bool IsFirstSession() const override;
    // Adds and initialises the adapters in list order. An adapter whose Init fails is reported
    // (WrapperInitFailedTitle) and left out; the others are still initialised; then the retention
    // tracker starts; true.
    bool SetAttributionAuthorization(bool isAuthorized) override;
    void StartSession() override;
    void TrackAppLaunchStarted() override;

    void TrackProgressionEvent(ProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, const std::string& progression03, std::int32_t value,
                               const nlohmann::json& fields) override;
    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                          const nlohmann::json& fields) override;
    // Dropped while the level editor runs.
    void TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride = std::nullopt) override;
    // The typed channel under another session's id (a session's end is reported under its own).
    void TrackEventWithSessionId(const IGeneratedDataSchema& eventData, std::optional<std::string> sessionIdOverride,
                                 std::optional<Guid> eventIdOverride);
    void TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                           const std::string& adUnitName, const std::string& currency, double value) override;
    void TrackResourceEvent(ResourceFlow flowType, const std::string& currency, float amount, const std::string& itemType,
                            const std::string& itemId, const nlohmann::json& fields) override;

protected:
    std::int64_t LevelClockUnixMs() const override { return NowUnixMs(); }

private:
    // Queues one delivery; the closures wait here too, so none is lost when the service goes.
    void Queue(std::function<void()> delivery);
    // Calls `call` on every adapter in list order; a throw is logged as `what` + " with " + the
    // adapter's name + ": " + `detail` + the message, and the next adapter still receives.
    void ForEachWrapper(const char* what, const std::string& detail, const std::function<void(IAnalyticsWrapper&)>& call);
    // A touch of the screen pressed since the last frame, while a level plays.
    void SampleLevelTouch();
    SharedAnalyticsMetadata BuildSharedMetadata(const std::optional<std::string>& sessionIdOverride,
                                                std::optional<Guid> eventIdOverride) const;
    void WriteCheckpoint();
    void PromoteToPendingEnd(const std::string& id, std::int64_t start, std::int64_t lastSeen);
    void ClearPendingEnd();
    void ClearCheckpoint();
    void MintSession();
    void EndForInactivity(std::int64_t endUnixMs);
    // Reports a stored session as ended when it is sound (a GUID id, a positive start, no end
    // before it); false when it is not.
    bool ReportStoredEnd(const std::string& id, std::int64_t start, std::int64_t end);
    std::int64_t ReadInt64(const char* key) const;
    void WriteInt64(const char* key, std::int64_t value);
    std::int64_t NowUnixMs() const;
    double SecondsSinceStart() const;
    void ReportError(const std::string& title, const std::string& message, std::exception_ptr failure) const;

    // The adapters SetAttributionAuthorization adds, then those it added.
    std::vector<std::unique_ptr<IAnalyticsWrapper>> _wrappersToAdd;
    std::vector<std::unique_ptr<IAnalyticsWrapper>> _wrappers;
    bool _isAuthorizationSet = false;
    struct Deliveries;
    std::shared_ptr<Deliveries> _deliveries;
    IStorageService* _storageService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    IPlayerSettingsService* _playerSettings = nullptr;
    const std::string _sessionId;
    std::string _analyticsSessionId;
    std::int64_t _sessionStartUnixMs = 0;
    std::int64_t _lastCheckpointWriteUnixMs = 0;
    std::int64_t _pendingEndClearAtUnixMs = -1;
    std::int64_t _backgroundedAt = -1;
    Clocks _clocks;
    std::unique_ptr<FirstSessionRetentionTracker> _retentionTracker;
    TouchPressWatch _presses;
    engine::Connection _stateExitedConnection;
    engine::Connection _pauseConnection;
    engine::Connection _quitConnection;
};

}  // namespace parlor
