#pragma once

#include <algorithm>

#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"

namespace parlor::tablesort {

// Whether a table-sort level record holds a cell of `type`; false for any other record.
inline bool TableSortLevelHasCell(const IMiniGameLevelData* levelData, BoardElementType type) {
    const auto* level = dynamic_cast<const TableSortLevelData*>(levelData);
    return level && std::ranges::any_of(level->Cells, [type](const LevelCellDataDto& cell) { return cell.Type == type; });
}

}  // namespace parlor::tablesort
