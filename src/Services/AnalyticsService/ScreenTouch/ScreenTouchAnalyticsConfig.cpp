/*
 * Binds the config to the shared JSON reader and override helper, passing the concrete type so
 * that they can work with its own fields.
 */
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAnalyticsConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor {

void ScreenTouchAnalyticsConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void ScreenTouchAnalyticsConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
