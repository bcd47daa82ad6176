#pragma once

#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/RemoteConfigService/RemoteConfigsData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

class ConfigService;
class IAnalyticsService;
class ICrashlyticsService;
class IStorageService;
class SatoriService;

// Applies the config overrides that the live-operations back end sends in feature flags labelled
// "ConfigOverride", once per run, before the save is loaded. A flag's value is a JSON array;
// each element names a config by "$id" and holds new values for its fields (VTConfig::
// ApplyOverrides). A bad flag or element is reported and skipped; the rest still apply.
class RemoteConfigService final : public VTService<> {
public:
    static constexpr const char* SatoriFeatureFlagLabel = "ConfigOverride";
    static constexpr const char* OfflineCacheKey = "RemoteConfigServiceOfflineCache";
    static constexpr const char* TimedOutMessage = "RemoteConfigService timed out.";
    static constexpr const char* FailedEventName = "remote_config_failed";

    RemoteConfigService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // The override pass over the flags, in order, and their elements, in order. Nothing without
    // data or a flag list; reported and nothing when a pass already completed in this run.
    void ApplyRemoteConfigs(const RemoteConfigsData& remoteConfigsData);
    bool HaveRemoteConfigsBeenApplied() const { return _haveRemoteConfigsBeenApplied; }

    // Starts a fetch of this run's flags, which stores them (also in the key-value store) when
    // it completes, and races it against `networkTimeout`: true when the fetch finished first.
    // A fetch still running goes on and stores what it gets. On time-out the crash reporter and
    // analytics hear of it; nothing throws. Without a live-operations client: false at once.
    engine::Task<bool> FetchAndSaveConfigs(engine::CancellationToken networkTimeout);
    // Applies this run's flags when they arrived, else the copy an earlier run stored, else nothing.
    void ApplySavedRemoteConfigs();

private:
    void ApplyFlag(const RemoteConfigFlag& flag);
    engine::Task<void> FetchAndSave();
    void ReportFetchFailure(const std::string& reason);
    static std::string ToText(const RemoteConfigsData& data);
    static std::optional<RemoteConfigsData> FromText(const std::string& text);

    SatoriService* _satoriService = nullptr;
    IStorageService* _storageService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    std::optional<RemoteConfigsData> _fetched;
    engine::Task<void> _fetch;

    ConfigService* _configService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    bool _haveRemoteConfigsBeenApplied = false;
};

}  // namespace parlor
