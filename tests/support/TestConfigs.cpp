/*
 * Defines the JSON entry points of the test configs. A body hands its object to the shared reader
 * or override code as the concrete class, so the field list used is that class's own Fields.
 */
#include "support/TestConfigs.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"

namespace parlor::test {

void TestShopConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }
void TestShopConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

void TestLivesConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }
void TestLivesConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

void TestBoosterConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }
void TestBoosterConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

// Inheriting this pair from TestBoosterConfig would pass a TestBoosterConfig reference, whose
// Fields names Charges alone, and Power would go unseen.
void TestSpecialBoosterConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }
void TestSpecialBoosterConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor::test
