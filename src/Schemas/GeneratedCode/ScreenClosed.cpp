/*
 * Serializes a hidden screen with its time on screen in whole milliseconds and the session time in
 * fractional seconds.
 */
#include "Schemas/GeneratedCode/ScreenClosed.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string ScreenClosed::ToJson() const {
    nlohmann::json json = {
        {"duration_ms", DurationMs},
        {"game_state", GameState},
        {"schema_version", SchemaVersion},
        {"screen_id", ScreenId},
        {"session_elapsed_sec", SessionElapsedSec},
    };
    return json.dump();
}

}  // namespace parlor
