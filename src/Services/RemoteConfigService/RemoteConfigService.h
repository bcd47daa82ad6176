#pragma once

#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/RemoteConfigService/RemoteConfigsData.h"

namespace parlor {

class ConfigService;
class ICrashlyticsService;

// Applies the config overrides that the live-operations back end sends in feature flags labelled
// "ConfigOverride", once per run, before the save is loaded. A flag's value is a JSON array;
// each element names a config by "$id" and holds new values for its fields (VTConfig::
// ApplyOverrides). A bad flag or element is reported and skipped; the rest still apply.
class RemoteConfigService final : public VTService<> {
public:
    static constexpr const char* SatoriFeatureFlagLabel = "ConfigOverride";

    RemoteConfigService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // The override pass over the flags, in order, and their elements, in order. Nothing without
    // data or a flag list; reported and nothing when a pass already completed in this run.
    void ApplyRemoteConfigs(const RemoteConfigsData& remoteConfigsData);
    bool HaveRemoteConfigsBeenApplied() const { return _haveRemoteConfigsBeenApplied; }

private:
    void ApplyFlag(const RemoteConfigFlag& flag);

    ConfigService* _configService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    bool _haveRemoteConfigsBeenApplied = false;
};

}  // namespace parlor
