#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AnalyticsService/RemoteConfigEntryInfo.h"
#include "Services/RemoteConfigService/RemoteConfigsData.h"
#include "Utilities/Guid.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

class ConfigService;
class IAnalyticsService;
class ICrashlyticsService;
class IStorageService;
class SatoriService;
class VTConfig;

// Applies the config overrides that the live-operations back end sends in feature flags labelled
// "ConfigOverride", once per run, before the save is loaded. A flag's value is a JSON array;
// each element names a config by "$id" and holds new values for its fields (VTConfig::
// ApplyOverrides). A bad flag or element is reported and skipped; the rest still apply.
// The flags of a fetch are kept for the next run; a fetch that brings none leaves that copy be.
class RemoteConfigService final : public VTService<> {
public:
    static constexpr const char* SatoriFeatureFlagLabel = "ConfigOverride";
    static constexpr const char* StorageKey = "RemoteConfigServiceOfflineCache";
    static constexpr const char* TimedOutMessage = "RemoteConfigService timed out.";

    RemoteConfigService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Starts this run's one fetch of the flags (a session first, then the gated request) and
    // races it against `networkTimeout`: true when the fetch finished first, with flags or
    // without. On time-out the crash reporter and analytics hear of it and the fetch goes on,
    // still keeping what it gets for the next run. Nothing throws.
    engine::Task<bool> FetchAndSaveConfigs(engine::CancellationToken networkTimeout);
    // Applies this run's flags when they arrived, else the copy an earlier run stored, else nothing.
    void ApplySavedRemoteConfigs();
    bool AreRemoteConfigsReceivedAndNotApplied() const { return _cachedRemoteConfigs.has_value() && !_haveRemoteConfigsBeenApplied; }

    // The override pass over the flags, in order, and their elements, in order. Nothing without
    // data or a flag list; reported and nothing when a pass already completed in this run.
    void ApplyRemoteConfigs(const RemoteConfigsData& remoteConfigsData);
    bool HaveRemoteConfigsBeenApplied() const { return _haveRemoteConfigsBeenApplied; }

    // One entry per flag as the success report lists it; "UNKNOWN" without a change reason.
    static std::vector<RemoteConfigEntryInfo> EntriesOf(const std::vector<RemoteConfigFlag>& flags);

private:
    engine::Task<void> FetchAndSave();
    // The flags of an answered request, reported with how long the fetch took.
    RemoteConfigsData Fetched(std::optional<std::vector<RemoteConfigFlag>> flags, double startedAt);
    // Keeps a fetch's flags for this run and the next; none leaves the earlier copy in place.
    void Keep(std::optional<RemoteConfigsData> result);
    std::optional<RemoteConfigsData> ReadStoredCopy();
    void ApplyFlag(const RemoteConfigFlag& flag, std::unordered_map<Guid, VTConfig*>& configs);
    void ReportFailure(const std::string& reason);

    SatoriService* _satoriService = nullptr;
    ConfigService* _configService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    IStorageService* _storageService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    std::optional<RemoteConfigsData> _cachedRemoteConfigs;
    bool _haveRemoteConfigsBeenApplied = false;
    engine::Task<void> _fetch;
};

}  // namespace parlor
