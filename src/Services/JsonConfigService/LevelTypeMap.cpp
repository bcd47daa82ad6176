/*
 * Settles whether a level record read from JSON belongs to the mini-game it was requested for.
 */
#include "Services/JsonConfigService/LevelTypeMap.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Game/Core/Levels/LevelRefusal.h"

namespace parlor {

void LevelTypeMap::ThrowIfOtherGame(const nlohmann::json& json, AbstractMiniGameLevelData& level, MiniGameType type) {
    if (level.Minigame() == type) return;
    // Without the key the record's type is just its class's default, so the requested type
    // replaces it.
    if (!json.is_object() || !json.contains("mini_game_type")) {
        level.SetMinigame(type);
        return;
    }
    throw std::invalid_argument(LevelRefusal::OtherGameMessage(level.Minigame(), type));
}

}  // namespace parlor
