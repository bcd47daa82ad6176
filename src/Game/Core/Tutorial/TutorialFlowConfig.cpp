/*
 * Fills the tutorial script from asset JSON and remote overrides, and converts between a config
 * and its id. The reference type is included here and only forward-declared in the config's
 * header, because its own header includes that one.
 */
#include "Game/Core/Tutorial/TutorialFlowConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Core/Tutorial/TutorialFlowConfigReference.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

void TutorialFlowConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void TutorialFlowConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

TutorialFlowConfig* TutorialFlowConfig::FromGuid(const Guid& id) {
    // A missing service gives null rather than an error, so callers must check the result.
    ConfigService* configService = ServiceLocator::Global().TryGet<ConfigService>();
    return configService ? configService->GetConfig<TutorialFlowConfig>(id) : nullptr;
}

TutorialFlowConfigReference TutorialFlowConfig::ToReference(const TutorialFlowConfig* config) {
    if (!config) return {};
    return TutorialFlowConfigReference(SerializableGuid(config->Id()));
}

}  // namespace parlor
