#pragma once

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"

namespace parlor::test {

// Whether a level on the rod format (column or liquid sort) holds a rod or bottle of this kind.
inline bool HasRodOfType(const columnsort::ColumnSortLevelData& level, columnsort::RodType type) {
    for (const columnsort::RodData& rod : level.Rods)
        if (rod.Type == type) return true;
    return false;
}

// Hidden pieces the hidden-box explanation counts: those on rods that are not veiled.
inline bool HasOpenHiddenPieces(const columnsort::ColumnSortLevelData& level) {
    for (const columnsort::RodData& rod : level.Rods)
        for (const columnsort::RodElement& slot : rod.Items)
            if (rod.Type != columnsort::RodType::Covered && slot.ElementType == columnsort::RodElementType::HiddenItem) return true;
    return false;
}

}  // namespace parlor::test
