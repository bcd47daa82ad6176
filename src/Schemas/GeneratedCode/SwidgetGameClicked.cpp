/*
 * Turns a click record into compact JSON; the object sorts its keys, so the assignment order has
 * no effect.
 */
#include "Schemas/GeneratedCode/SwidgetGameClicked.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string SwidgetGameClicked::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["game_id"] = GameId;
    json["index"] = Index;
    json["schema_version"] = SchemaVersion;
    return json.dump();
}

}  // namespace parlor
