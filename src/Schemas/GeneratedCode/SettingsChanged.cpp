/*
 * Serializes a settings change, leaving out the optional fields that are not set.
 */
#include "Schemas/GeneratedCode/SettingsChanged.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string SettingsChanged::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    if (AvatarId) json["avatar_id"] = *AvatarId;
    json["enabled"] = Enabled;
    // Every set value but PlayerProfile becomes "toggle".
    if (EntityType) json["entity_type"] = *EntityType == EntityTypeValue::PlayerProfile ? "player_profile" : "toggle";
    // Tests presence only, so a set false is still written.
    if (NameChanged) json["name_changed"] = *NameChanged;
    json["schema_version"] = SchemaVersion;
    json["setting_id"] = SettingId;
    if (Source) json["source"] = *Source;
    return json.dump();
}

}  // namespace parlor
