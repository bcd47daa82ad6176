/*
 * Writes the popup's first-show flag and the schema version as one JSON object.
 */
#include "Schemas/GeneratedCode/RateUsPopupShown.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string RateUsPopupShown::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["is_first_show"] = IsFirstShow;
    json["schema_version"] = SchemaVersion;
    return json.dump();
}

}  // namespace parlor
