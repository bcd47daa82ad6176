/*
 * Writes the popup's answer as JSON, with the close-button flag and the star count taken
 * independently of each other.
 */
#include "Schemas/GeneratedCode/RateUsRated.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string RateUsRated::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["is_closed_with_close_button"] = IsClosedWithCloseButton;
    json["schema_version"] = SchemaVersion;
    json["stars_selected"] = StarsSelected;
    return json.dump();
}

}  // namespace parlor
