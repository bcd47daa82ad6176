/*
 * Serializes a shown screen; the first-entry flag is null when it is not set, which keeps that
 * apart from false.
 */
#include "Schemas/GeneratedCode/ScreenOpened.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string ScreenOpened::ToJson() const {
    nlohmann::json json = {
        {"game_state", GameState},
        {"is_first_entry", IsFirstEntry ? nlohmann::json(*IsFirstEntry) : nlohmann::json(nullptr)},
        {"schema_version", SchemaVersion},
        {"screen_id", ScreenId},
        {"session_elapsed_sec", SessionElapsedSec},
    };
    return json.dump();
}

}  // namespace parlor
