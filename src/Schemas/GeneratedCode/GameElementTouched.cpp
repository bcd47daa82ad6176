/*
 * Turns one tap into a JSON object with a fixed set of keys, writing null for a cell or board
 * state that is not set.
 */
#include "Schemas/GeneratedCode/GameElementTouched.h"

#include <nlohmann/json.hpp>

namespace parlor {

namespace {

// A template, since the record holds optional integers and an optional string.
template <class T>
nlohmann::json Optional(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

std::string GameElementTouched::ToJson() const {
    // Floats are widened to double, so a ScreenX of 0.1f is written as 0.10000000149011612.
    nlohmann::json json = {
        {"board_state", Optional(BoardState)},
        {"cell_x", Optional(CellX)},
        {"cell_y", Optional(CellY)},
        {"gameplay", static_cast<std::int32_t>(Gameplay)},
        {"level_id", LevelId},
        {"outcome", static_cast<std::int32_t>(TouchOutcome)},
        {"schema_version", SchemaVersion},
        {"screen_h", ScreenH},
        {"screen_w", ScreenW},
        {"screen_x", ScreenX},
        {"screen_y", ScreenY},
        {"touch_number", TouchNumber},
    };
    return json.dump();
}

}  // namespace parlor
