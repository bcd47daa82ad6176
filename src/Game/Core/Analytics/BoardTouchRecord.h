#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Utilities/Vector2Int.h"

namespace engine {
class Engine;
}

namespace parlor {

// The touch record of a tap on an older game's board: where the pointer was last (a tap is
// reported on its release) and the screen's size through the main camera.
struct BoardTouchRecord {
    static GameElementTouched Build(engine::Engine& engine, std::int32_t touchNumber, GameElementTouched::Outcome outcome,
                                    std::string levelId, MiniGameType game, Vector2Int cell);
};

}  // namespace parlor
