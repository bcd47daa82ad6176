/*
 * Binds the shared level catalogue to column sort's asset and record types, leaving storage of the
 * levels to the base class.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelsBaseScriptable.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelScriptable.h"

namespace parlor::columnsort {

// Column sort's catalogue of level assets.
class ColumnSortLevelsScriptable final : public MiniGameLevelsBaseScriptable<ColumnSortLevelScriptable, ColumnSortLevelData> {
public:
    explicit ColumnSortLevelsScriptable(std::vector<std::shared_ptr<ColumnSortLevelScriptable>> levels)
        : MiniGameLevelsBaseScriptable(std::move(levels)) {}

    // A fixed answer for the whole catalogue; the ColumnSortExt variant is not reported here,
    // although its files use the same record type.
    MiniGameType GameType() const override { return MiniGameType::ColumnSort; }
};

}  // namespace parlor::columnsort
