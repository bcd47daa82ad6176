#include "Services/RemoteConfigService/RemoteConfigService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/Guid.h"

namespace parlor {

void RemoteConfigService::Init(ContextBase& context) {
    _configService = &context.GetService<ConfigService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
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
