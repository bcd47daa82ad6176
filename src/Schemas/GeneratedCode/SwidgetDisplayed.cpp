/*
 * Builds the record's JSON in a sorted object, so the assignment order does not shape the text.
 */
#include "Schemas/GeneratedCode/SwidgetDisplayed.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string SwidgetDisplayed::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["schema_version"] = SchemaVersion;
    json["screen_id"] = ScreenId;
    return json.dump();
}

}  // namespace parlor
