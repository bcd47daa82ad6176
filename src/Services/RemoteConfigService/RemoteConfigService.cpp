/*
 * Fetches the live-ops flags once, keeps them in memory and in the store, and applies their
 * overrides to the configs once. The fetch path ends in Keep, which fills the cached copy;
 * ApplySavedRemoteConfigs uses that copy or, when there is none, the stored one. The two paths
 * share only this copy, so flags that arrive after the overrides were applied serve the next run.
 * Failures on either path are logged and do not stop the caller.
 */
#include "Services/RemoteConfigService/RemoteConfigService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/Satori/SatoriService.h"
#include "Services/StorageService/IStorageService.h"
#include "Services/StorageService/StorageJsonCodec.h"
#include "Utilities/ExceptionText.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"

namespace parlor {

namespace {

// Both ends of the measured fetch time come from this clock.
double RemoteConfigNowSeconds() { return engine::Engine::Current().GetTime().UnscaledTime(); }

}  // namespace

void RemoteConfigService::Init(ContextBase& context) {
    _configService = &context.GetService<ConfigService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    // Harnesses of the override pass alone have no live-ops client, store or analytics.
    _satoriService = context.TryGetService<SatoriService>();
    // These two may be null, so each use checks them: without a store the flags live in memory
    // only, and without analytics the reports are dropped.
    _storageService = context.TryGetService<IStorageService>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
}

// True means that the fetch has ended, not that flags arrived, since FetchAndSave turns its own
// errors into reports. A timeout ends only this wait: the fetch goes on and can still replace the
// cached copy.
engine::Task<bool> RemoteConfigService::FetchAndSaveConfigs(engine::CancellationToken networkTimeout) {
    // One fetch per run; a second call races the same fetch.
    if (!_fetch.IsValid()) _fetch = FetchAndSave();
    engine::Task<void> fetch = _fetch;
    if (!fetch.IsCompleted() && !networkTimeout.IsCancellationRequested()) {
        // The wait is named: g++ 12 destroys a co_await operand's temporaries twice, and this
        // one holds a reference to the fetch.
        auto fetchOrTimeout = engine::WaitUntil([fetch, networkTimeout] { return fetch.IsCompleted() || networkTimeout.IsCancellationRequested(); });
        co_await fetchOrTimeout;
    }
    // Completion is checked before the token, so a fetch that ended just as the timeout fired
    // still counts as done.
    if (fetch.IsCompleted()) co_return true;
    // The fetch reports its own outcome when it ends, so one run can report a timeout and later a
    // success.
    _crashlyticsService->Log(TimedOutMessage);
    ReportFailure("Timed out");
    co_return false;
}

engine::Task<void> RemoteConfigService::FetchAndSave() {
    std::optional<RemoteConfigsData> result;
    const double started = RemoteConfigNowSeconds();
    try {
        std::optional<LiveOpsSession> session;
        if (_satoriService) {
            auto sessionRequest = _satoriService->GetSessionAsync();
            session = co_await sessionRequest;
        }
        // Also the case without a live-ops client, where the session was never requested.
        if (!session) {
            _crashlyticsService->Log("RemoteConfigService: no Satori session (likely offline), skipping flag fetch.");
            ReportFailure("No session");
        } else {
            auto flagsRequest = _satoriService->GetFlagsAsync(session);
            // Named first, and the rest outside the coroutine (g++ 12 and temporaries, as above).
            std::optional<std::vector<RemoteConfigFlag>> flags = co_await flagsRequest;
            result = Fetched(std::move(flags), started);
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        _crashlyticsService->LogError("ErrorFetchingFlags", "", failure);
        ReportFailure("Satori Exception: " + ExceptionMessage(failure));
    }
    // Reached on every outcome; after a missing session or an exception the result is empty and
    // Keep leaves the earlier copy alone.
    Keep(std::move(result));
}

// Packs the reply and reports how long it took, counted from before the session request. A start
// at 12.0 s and an end at 12.35 s give 350 ms.
RemoteConfigsData RemoteConfigService::Fetched(std::optional<std::vector<RemoteConfigFlag>> flags, double startedAt) {
    RemoteConfigsData data;
    data.ApiFlagList = std::move(flags);
    const auto elapsedMs = static_cast<std::int32_t>(std::lround(std::max(0.0, RemoteConfigNowSeconds() - startedAt) * 1000.0));
    std::vector<RemoteConfigEntryInfo> entries;
    // The list has been moved into data, so the entries must be read from there and no longer from
    // the parameter.
    if (data.ApiFlagList) entries = EntriesOf(*data.ApiFlagList);
    if (_analyticsService) _analyticsService->TrackSucceededRemoteConfigSetup(elapsedMs, entries);
    return data;
}

// A list that is present but empty does replace the earlier copy; only a missing list is ignored.
void RemoteConfigService::Keep(std::optional<RemoteConfigsData> result) {
    // A fetch without flags says nothing about the flags: the copy of an earlier run stays the
    // best there is, for this run's pass and the next run.
    if (!result || !result->ApiFlagList) return;
    if (_cachedRemoteConfigs) _crashlyticsService->Log("Overriding existing RemoteConfigs");
    // Set before the store is touched, so that a failed write still leaves the new flags for this
    // run.
    _cachedRemoteConfigs = std::move(result);
    if (!_storageService) return;
    try {
        // Stored as the optional itself, the same type that ReadStoredCopy asks for.
        _storageService->Set(StorageKey, _cachedRemoteConfigs);
        // A refused write becomes an exception so that it takes the same reporting path as an
        // error thrown by Set.
        if (!_storageService->Save()) throw std::runtime_error("the key-value store could not be written");
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        _crashlyticsService->LogError("RemoteConfigSaveError", "Could not save remote configs", failure);
        ReportFailure("Save Exception: " + ExceptionMessage(failure));
    }
}

void RemoteConfigService::ReportFailure(const std::string& reason) {
    if (_analyticsService) _analyticsService->TrackFailedRemoteConfigSetup({{"reason", reason}});
}

// Gives one entry per flag, in the same order. A flag without a reason, or with an empty type, is
// listed as "UNKNOWN"; in the second case the reason's name and variant are kept.
std::vector<RemoteConfigEntryInfo> RemoteConfigService::EntriesOf(const std::vector<RemoteConfigFlag>& flags) {
    std::vector<RemoteConfigEntryInfo> entries;
    entries.reserve(flags.size());
    for (const RemoteConfigFlag& flag : flags) {
        if (flag.ChangeReason)
            entries.emplace_back(flag.Name, flag.ChangeReason->Type.empty() ? "UNKNOWN" : flag.ChangeReason->Type, flag.ChangeReason->Name,
                                 flag.ChangeReason->VariantName);
        else
            entries.emplace_back(flag.Name, "UNKNOWN", "", "");
    }
    return entries;
}

std::optional<RemoteConfigsData> RemoteConfigService::ReadStoredCopy() {
    // An unreadable copy reads as none (the store reports it); the next fetch replaces it.
    if (!_storageService) return std::nullopt;
    std::optional<RemoteConfigsData> stored = _storageService->Get<std::optional<RemoteConfigsData>>(StorageKey, std::nullopt);
    // A stored record without a flag list counts as no copy, so the caller logs an empty storage
    // instead of applying nothing.
    if (!stored || !stored->ApiFlagList) return std::nullopt;
    return stored;
}

// A copy read from the store becomes the cached one, so later calls do not read the store again.
void RemoteConfigService::ApplySavedRemoteConfigs() {
    if (_cachedRemoteConfigs) {
        _crashlyticsService->Log("Applying RemoteConfigs from Cache");
    } else {
        _crashlyticsService->Log("Applying RemoteConfigs from Storage");
        _cachedRemoteConfigs = ReadStoredCopy();
        if (!_cachedRemoteConfigs) {
            _crashlyticsService->Log("Remote Config Storage empty");
            return;
        }
    }
    ApplyRemoteConfigs(*_cachedRemoteConfigs);
}

void RemoteConfigService::ApplyRemoteConfigs(const RemoteConfigsData& remoteConfigsData) {
    if (!remoteConfigsData.ApiFlagList) return;
    // The overrides go straight into the live configs, so a second set would land on top of the
    // first; it is refused and logged.
    if (_haveRemoteConfigsBeenApplied) {
        _crashlyticsService->LogError("MultipleRemoteConfigApply",
                                      "Cannot apply configs since an existing set has already been applied");
        return;
    }
    _crashlyticsService->Log("Applying config overrides");
    std::unordered_map<Guid, VTConfig*> configs;  // looked up once per GUID in the pass, misses included
    for (const auto& flag : *remoteConfigsData.ApiFlagList) {
        const auto& labels = flag.Labels;
        // Flags without the label are passed over silently, before their value is parsed, since it
        // need not be an override array.
        if (std::find(labels.begin(), labels.end(), SatoriFeatureFlagLabel) == labels.end()) continue;
        ApplyFlag(flag, configs);
    }
    // A broken flag or element was reported and skipped; what could apply has.
    _haveRemoteConfigsBeenApplied = true;
}

// Elements are applied in array order and flags in list order, so overrides for the same config
// reach it in that order.
void RemoteConfigService::ApplyFlag(const RemoteConfigFlag& flag, std::unordered_map<Guid, VTConfig*>& configs) {
    // What went wrong with a flag or an element is reported with the flag and the element's id;
    // the element (or, for an unreadable value, the flag) is skipped and the pass goes on.
    auto reportBroken = [&](const std::string& context, std::exception_ptr error) {
        _crashlyticsService->LogError("ApplyConfigOverridesError", context, std::move(error));
    };

    nlohmann::json document;
    try {
        // An empty value is no valid JSON and throws here, so it is reported like any other
        // unreadable text.
        document = nlohmann::json::parse(flag.Value);
        if (!document.is_array()) throw std::invalid_argument("the flag's value is not a JSON array");
    } catch (...) {
        reportBroken(flag.Name + ": ", std::current_exception());
        return;
    }

    for (const auto& element : document) {
        if (!element.is_object()) {
            reportBroken(flag.Name + ": ", std::make_exception_ptr(std::invalid_argument("an override element is not a JSON object")));
            continue;
        }
        const auto idMember = element.find("$id");
        std::string id;
        // An id that is not text is turned into its JSON form, 42 into "42" for example, so that
        // later reports can name it. A missing, null or empty id ends up empty and is rejected
        // below.
        if (idMember != element.end() && !idMember->is_null())
            id = idMember->is_string() ? idMember->get<std::string>() : idMember->dump();
        if (id.empty()) {
            _crashlyticsService->LogError("InvalidSatoriConfigId", "Flag: " + flag.Name);
            continue;
        }
        const std::string context = flag.Name + ": " + id;
        const auto guid = Guid::TryParse(id);
        if (!guid) {
            _crashlyticsService->LogError("InvalidSatoriConfigGuid", "Flag: " + flag.Name + " Id: " + id);
            continue;
        }
        // A miss stays in the map as null: three elements with the same unknown GUID cost one
        // lookup but give three reports.
        auto [found, fresh] = configs.try_emplace(*guid, nullptr);
        if (fresh) found->second = _configService->GetConfig<VTConfig>(*guid);
        if (!found->second) {
            _crashlyticsService->LogError("ClientMissingOverrideId", "Flag: " + flag.Name + ", Config: " + id);
            continue;
        }
        // The try covers a single element, so one that throws does not keep the following ones
        // from being applied.
        try {
            found->second->ApplyOverrides(element);
        } catch (...) {
            reportBroken(context, std::current_exception());
        }
    }
}

}  // namespace parlor
