/*
 * Registers ConfigOverrideMappingConfig as optional, so a preload that finds none of them still
 * passes the check for required configs.
 */
#include "Services/ConfigService/GameConfigTypes.h"

#include "Framework/Vantor/Configs/ConfigOverrideMappingConfig.h"
#include "Framework/Vantor/Configs/ConfigTypeRegistry.h"

namespace parlor {

void GameConfigTypes::Register(ConfigTypeRegistry& registry) {
    using Requirement = ConfigTypeRegistry::Requirement;
    registry.Register<ConfigOverrideMappingConfig>(Requirement::Optional);
}

}  // namespace parlor
