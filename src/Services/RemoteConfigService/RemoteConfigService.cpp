#include "Services/RemoteConfigService/RemoteConfigService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/Satori/SatoriService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/ExceptionText.h"
#include "engine/async/Awaitables.h"
#include "Utilities/Guid.h"

namespace parlor {

void RemoteConfigService::Init(ContextBase& context) {
    _configService = &context.GetService<ConfigService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    _satoriService = context.TryGetService<SatoriService>();
    _storageService = context.TryGetService<IStorageService>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
}

engine::Task<bool> RemoteConfigService::FetchAndSaveConfigs(engine::CancellationToken networkTimeout) {
    if (!_satoriService) co_return false;
    if (!_fetch.IsValid() || _fetch.IsCompleted()) _fetch = FetchAndSave();
    engine::Task<void> fetch = _fetch;
    co_await engine::WaitUntil([&] { return fetch.IsCompleted() || networkTimeout.IsCancellationRequested(); });
    if (fetch.IsCompleted()) co_return fetch.IsCompletedSuccessfully() && _fetched.has_value();
    _crashlyticsService->Log(TimedOutMessage);
    ReportFetchFailure("Timed out");
    co_return false;
}

engine::Task<void> RemoteConfigService::FetchAndSave() {
    try {
        auto sessionRequest = _satoriService->GetSessionAsync();
        const auto session = co_await sessionRequest;
        if (!session) {
            // Offline: the copy an earlier run stored stays for ApplySavedRemoteConfigs.
            _crashlyticsService->Log("RemoteConfigService: no Satori session (likely offline), skipping flag fetch.");
            ReportFetchFailure("No session");
            co_return;
        }
        auto flagsRequest = _satoriService->GetFlagsAsync(session);
        RemoteConfigsData data{co_await flagsRequest};
        _fetched = data;
        if (_storageService) {
            _storageService->Set<std::string>(OfflineCacheKey, ToText(data));
            _storageService->Save();
        }
    } catch (...) {
        // A failed fetch leaves the stored copy of an earlier run in place.
        _crashlyticsService->LogError("RemoteConfigFetchFailed", ExceptionText(std::current_exception()));
        ReportFetchFailure("Fetch failed");
    }
}

void RemoteConfigService::ReportFetchFailure(const std::string& reason) {
    if (_analyticsService) _analyticsService->TrackCustomEvent(FailedEventName, 0.0f, {{"reason", reason}});
}

void RemoteConfigService::ApplySavedRemoteConfigs() {
    if (_fetched) {
        _crashlyticsService->Log("Applying RemoteConfigs from Cache");
        ApplyRemoteConfigs(*_fetched);
        return;
    }
    std::optional<RemoteConfigsData> stored;
    if (_storageService && _storageService->HasKey(OfflineCacheKey)) stored = FromText(_storageService->Get<std::string>(OfflineCacheKey, ""));
    if (!stored) {
        _crashlyticsService->Log("Remote Config Storage empty");
        return;
    }
    _crashlyticsService->Log("Applying RemoteConfigs from Storage");
    ApplyRemoteConfigs(*stored);
}

std::string RemoteConfigService::ToText(const RemoteConfigsData& data) {
    nlohmann::json json = nlohmann::json::object();
    if (data.ApiFlagList) {
        json["flags"] = nlohmann::json::array();
        for (const auto& flag : *data.ApiFlagList)
            json["flags"].push_back({{"name", flag.Name}, {"value", flag.Value}, {"labels", flag.Labels}});
    }
    return json.dump();
}

std::optional<RemoteConfigsData> RemoteConfigService::FromText(const std::string& text) {
    // An unreadable copy counts as none: the next fetch replaces it.
    try {
        auto json = nlohmann::json::parse(text);
        RemoteConfigsData data;
        if (json.contains("flags")) {
            data.ApiFlagList.emplace();
            for (const auto& f : json.at("flags"))
                data.ApiFlagList->push_back({f.at("name").get<std::string>(), f.at("value").get<std::string>(),
                                             f.value("labels", std::vector<std::string>{})});
        }
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RemoteConfigService::ApplyRemoteConfigs(const RemoteConfigsData& remoteConfigsData) {
    if (!remoteConfigsData.ApiFlagList) return;
    if (_haveRemoteConfigsBeenApplied) {
        _crashlyticsService->LogError("MultipleRemoteConfigApply",
                                      "Cannot apply configs since an existing set has already been applied");
        return;
    }
    _crashlyticsService->Log("Applying config overrides");
    for (const auto& flag : *remoteConfigsData.ApiFlagList) {
        const auto& labels = flag.Labels;
        if (std::find(labels.begin(), labels.end(), SatoriFeatureFlagLabel) == labels.end()) continue;
        ApplyFlag(flag);
    }
    _haveRemoteConfigsBeenApplied = true;
}

void RemoteConfigService::ApplyFlag(const RemoteConfigFlag& flag) {
    // What went wrong with a flag or an element is reported with the flag and the element's id;
    // the element (or, for an unreadable value, the flag) is skipped and the pass goes on.
    auto reportBroken = [&](const std::string& context, std::exception_ptr error) {
        _crashlyticsService->LogError("ApplyConfigOverridesError", context, std::move(error));
    };

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(flag.Value);
        if (!document.is_array()) throw std::invalid_argument("the flag's value is not a JSON array");
    } catch (...) {
        reportBroken(flag.Name + ": ", std::current_exception());
        return;
    }

    std::unordered_map<Guid, VTConfig*> configs;  // looked up once per GUID, misses included
    for (const auto& element : document) {
        if (!element.is_object()) {
            reportBroken(flag.Name + ": ", std::make_exception_ptr(std::invalid_argument("an override element is not a JSON object")));
            continue;
        }
        const auto idMember = element.find("$id");
        std::string id;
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
        auto [found, fresh] = configs.try_emplace(*guid, nullptr);
        if (fresh) found->second = _configService->GetConfig<VTConfig>(*guid);
        if (!found->second) {
            _crashlyticsService->LogError("ClientMissingOverrideId", "Flag: " + flag.Name + ", Config: " + id);
            continue;
        }
        try {
            found->second->ApplyOverrides(element);
        } catch (...) {
            reportBroken(context, std::current_exception());
        }
    }
}

}  // namespace parlor
