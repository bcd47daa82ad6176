#include "Services/AdsService/AdServiceConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void AdServiceConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void AdServiceConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
