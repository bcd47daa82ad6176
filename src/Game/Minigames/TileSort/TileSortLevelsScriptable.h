/*
 * Binds the shared level catalogue to tile sort's asset and data types and reports which mini-game
 * it belongs to.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelsBaseScriptable.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelScriptable.h"

namespace parlor::tilesort {

// Tile sort's catalogue of level assets.
class TileSortLevelsScriptable final : public MiniGameLevelsBaseScriptable<TileSortLevelScriptable, TileSortLevelData> {
public:
    // The list is taken by value and moved into the base, so a caller that moves its vector in
    // copies no pointers.
    explicit TileSortLevelsScriptable(std::vector<std::shared_ptr<TileSortLevelScriptable>> levels)
        : MiniGameLevelsBaseScriptable(std::move(levels)) {}

    MiniGameType GameType() const override { return MiniGameType::TileSort; }
};

}  // namespace parlor::tilesort
