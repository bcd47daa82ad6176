/*
 * Turns one drag into a JSON object in which every key is present: a cell coordinate that is not
 * set becomes null.
 */
#include "Schemas/GeneratedCode/GameElementDragged.h"

#include <nlohmann/json.hpp>

namespace parlor {

namespace {

// Both branches build a json value because the conditional operator needs a common type. A set 0
// stays 0 and is not taken for a missing cell.
nlohmann::json Optional(const std::optional<std::int64_t>& value) { return value ? nlohmann::json(*value) : nlohmann::json(nullptr); }

}  // namespace

std::string GameElementDragged::ToJson() const {
    // The enums are cast so that they go out as numbers.
    nlohmann::json json = {
        {"board_state", BoardState},
        {"cell_end_x", Optional(CellEndX)},
        {"cell_end_y", Optional(CellEndY)},
        {"cell_start_x", Optional(CellStartX)},
        {"cell_start_y", Optional(CellStartY)},
        {"gameplay", static_cast<std::int32_t>(Gameplay)},
        {"level_id", LevelId},
        {"outcome", static_cast<std::int32_t>(DragOutcome)},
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
