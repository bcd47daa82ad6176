/*
 * Serializes a state exit, borrowing the state names from GameStateEntered so that both records
 * spell them alike.
 */
#include "Schemas/GeneratedCode/GameStateExited.h"

#include <nlohmann/json.hpp>

#include "Schemas/GeneratedCode/GameStateEntered.h"

namespace parlor {

std::string_view GameStateExited::WireString(GameState state) {
    // The cast goes by number, so the two enums must keep equal values: Shop is 10 in both.
    return GameStateEntered::WireString(static_cast<GameStateEntered::GameState>(state));
}

std::string GameStateExited::ToJson() const {
    nlohmann::json json = {
        {"duration_ms", DurationMs},
        {"game_state", WireString(GameStateValue)},
        {"gameplay", Gameplay ? nlohmann::json(*Gameplay) : nlohmann::json(nullptr)},
        {"schema_version", SchemaVersion},
        {"session_elapsed_sec", SessionElapsedSec},
    };
    return json.dump();
}

}  // namespace parlor
