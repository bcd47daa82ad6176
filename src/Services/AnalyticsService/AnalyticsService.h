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
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

class IAnalyticsWrapper;
class ICrashlyticsService;
class IGameStateService;
class IStorageService;
class JournalAnalyticsWrapper;
class SharedAnalyticsMetadata;

// The analytics facade. Each report travels on one of five channels (custom event, typed record,
// progression, resource, ad impression): the call queues it on the main-thread queue, and at the
// next drain the provider adapters receive it in list order, each call guarded so that a failing
// adapter costs only its own delivery. A typed record's metadata is taken at the call. The list
// is empty until SetAttributionAuthorization; until real providers exist it holds the journal
// writer, "analytics/events.jsonl" in the data directory (none without one).
class AnalyticsService final : public VTService<IAnalyticsService> {
public:
    static constexpr const char* EventsFile = "analytics/events.jsonl";
    static constexpr const char* SessionIdKey = "Analytics_SessionId";
    static constexpr std::uintmax_t DefaultMaxJournalBytes = 8u * 1024 * 1024;
    // Crash-report titles of an adapter whose Init failed and of a record whose metadata could
    // not be built.
    static constexpr const char* WrapperInitFailedTitle = "AnalyticsWrapperInitFailed";
    static constexpr const char* MetadataFailedTitle = "AnalyticsMetadataFailed";

    AnalyticsService();
    ~AnalyticsService() override;

    // The journal writer joins the adapters SetAttributionAuthorization adds.
    void SetDataDirectory(std::filesystem::path dataDirectory, std::uintmax_t maxJournalBytes = DefaultMaxJournalBytes);
    std::optional<std::filesystem::path> EventsPath() const;
    // An adapter SetAttributionAuthorization adds at `position` of its list (past the end: last).
    // Afterwards the list never changes: a later call is std::logic_error.
    void InsertWrapper(std::size_t position, std::unique_ptr<IAnalyticsWrapper> wrapper);
    // Writes what the delivered reports left in the journal's buffer.
    void Flush();
    void UpdateService(float dt) override;

    // Finds the key-value store, the game states and the crash reporter when there are.
    void Init(ContextBase& context) override;
    void Activate() override {}

    std::string SessionId() const override { return _sessionId; }
    bool IsFirstSession() const override { return _isFirstSession; }
    // Adds and initialises the adapters in list order. An adapter whose Init fails is reported
    // (WrapperInitFailedTitle) and left out; the others are still initialised; true.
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
    // The resource channel, and the free-form stand-in of the typed record beside it.
    void ResourceChange(const ResourceData& delta, std::int32_t previousAmount, ResourceChanged::Source source,
                        const std::optional<std::string>& sourceId) override;
    void TrackResourceEvent(ResourceFlow flowType, const std::string& currency, float amount, const std::string& itemType,
                            const std::string& itemId, const nlohmann::json& fields);

private:
    // Queues one delivery; the closures wait here too, so none is lost when the service goes.
    void Queue(std::function<void()> delivery);
    // Calls `call` on every adapter in list order; a throw is logged as `what` + " with " + the
    // adapter's name + ": " + `detail` + the message, and the next adapter still receives.
    void ForEachWrapper(const char* what, const std::string& detail, const std::function<void(IAnalyticsWrapper&)>& call);
    // The lives a progression report carries; none without the lives provider.
    std::int32_t CurrentLives() const;
    SharedAnalyticsMetadata BuildSharedMetadata(const std::optional<std::string>& sessionIdOverride,
                                                std::optional<Guid> eventIdOverride) const;
    void ReportError(const std::string& title, const std::string& message, std::exception_ptr failure) const;

    // The adapters SetAttributionAuthorization adds, then those it added.
    std::vector<std::unique_ptr<IAnalyticsWrapper>> _wrappersToAdd;
    std::vector<std::unique_ptr<IAnalyticsWrapper>> _wrappers;
    bool _isAuthorizationSet = false;
    JournalAnalyticsWrapper* _journal = nullptr;  // one of the two lists' own
    struct Deliveries;
    std::shared_ptr<Deliveries> _deliveries;
    std::optional<std::filesystem::path> _dataDirectory;
    IStorageService* _storageService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    const std::string _sessionId;
    std::string _analyticsSessionId;
    bool _isFirstSession = true;
};

}  // namespace parlor
