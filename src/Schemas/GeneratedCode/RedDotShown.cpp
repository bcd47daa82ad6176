/*
 * Writes a shown red dot as one JSON object.
 */
#include "Schemas/GeneratedCode/RedDotShown.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string RedDotShown::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["screen_id"] = ScreenId;
    json["category"] = "mastery_badges";
    json["detail"] = Detail;
    json["schema_version"] = SchemaVersion;
    // Sorted keys put category first and screen_id last.
    return json.dump();
}

}  // namespace parlor
