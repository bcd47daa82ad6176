/*
 * Binds the shared level catalogue template to table sort's asset and data types: the base is
 * handed the list of shared level assets, and this class adds only the tag saying which mini-game
 * they belong to.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelsBaseScriptable.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelScriptable.h"

namespace parlor::tablesort {

// Table sort's catalogue of level assets.
class TableSortLevelsScriptable final : public MiniGameLevelsBaseScriptable<TableSortLevelScriptable, TableSortLevelData> {
public:
    explicit TableSortLevelsScriptable(std::vector<std::shared_ptr<TableSortLevelScriptable>> levels)
        : MiniGameLevelsBaseScriptable(std::move(levels)) {}

    MiniGameType GameType() const override { return MiniGameType::TableSort; }
};

}  // namespace parlor::tablesort
