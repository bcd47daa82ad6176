/*
 * Connects the camera config to its JSON and to its id: FromGuid goes from id to loaded config,
 * ToReference from config back to id.
 */
#include "Game/Core/Camera/GameCameraConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Core/Camera/GameCameraConfigReference.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

void GameCameraConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void GameCameraConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

GameCameraConfig* GameCameraConfig::FromGuid(const Guid& id) {
    // TryGet makes a missing config service an ordinary null result, so callers have to check the
    // pointer.
    ConfigService* configService = ServiceLocator::Global().TryGet<ConfigService>();
    return configService ? configService->GetConfig<GameCameraConfig>(id) : nullptr;
}

GameCameraConfigReference GameCameraConfig::ToReference(const GameCameraConfig* config) {
    if (!config) return {};
    // Only the id is passed on, so the reference does not depend on this object's lifetime.
    return GameCameraConfigReference(SerializableGuid(config->Id()));
}

}  // namespace parlor
