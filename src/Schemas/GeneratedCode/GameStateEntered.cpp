/*
 * Serializes a state change, translating both enum states through one name table, which
 * GameStateExited also uses.
 */
#include "Schemas/GeneratedCode/GameStateEntered.h"

#include <array>

#include <nlohmann/json.hpp>

namespace parlor {

std::string_view GameStateEntered::WireString(GameState state) {
    // Indexed by the enum's value: InGamePaused is 4 and picks "InGame_Paused". A member added or
    // moved must change here in the same position.
    static constexpr std::array<std::string_view, 11> Wire = {
        "Booster", "Boot", "DailyProgress", "InGame", "InGame_Paused", "Loading",
        "Main",    "MessageCenter", "None", "Settings", "Shop",
    };
    // The signed type lets the range check reject negative values; 10 is the last valid index, and
    // 11 gives an empty view.
    auto index = static_cast<std::int32_t>(state);
    return index >= 0 && index < static_cast<std::int32_t>(Wire.size()) ? Wire[static_cast<std::size_t>(index)]
                                                                          : std::string_view{};
}

std::string GameStateEntered::ToJson() const {
    nlohmann::json json = {
        {"context_label", ContextLabel},
        {"game_state", WireString(GameStateValue)},
        {"gameplay", Gameplay ? nlohmann::json(*Gameplay) : nlohmann::json(nullptr)},
        {"previous_game_state", WireString(PreviousGameState)},
        {"previous_state_duration_ms", PreviousStateDurationMs},
        {"schema_version", SchemaVersion},
        {"session_elapsed_sec", SessionElapsedSec},
    };
    return json.dump();
}

}  // namespace parlor
