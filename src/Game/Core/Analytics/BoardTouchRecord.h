#pragma once

#include <cstdint>

#include "Game/Core/MiniGameType.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Utilities/Vector2Int.h"

namespace engine {
class Engine;
}

namespace parlor {

class IMiniGameLevelData;

// The touch record of a tap on an older game's board cell.
struct BoardTouchRecord {
    // The pointer where it was last (a tap is reported on its release), the main camera's
    // screen size, the level's id when there is a level.
    static GameElementTouched Make(engine::Engine& engine, std::int32_t touchNumber, GameElementTouched::Outcome outcome,
                                   const IMiniGameLevelData* level, MiniGameType game, Vector2Int cell);
};

}  // namespace parlor
