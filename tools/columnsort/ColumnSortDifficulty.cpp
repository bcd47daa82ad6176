/*
 * Rates a column-sort board as it stands. Of counts colours, breaks, hidden pieces and special
 * rods in one pass, and Score weighs them into one number.
 */
#include "ColumnSortDifficulty.h"

#include <algorithm>
#include <vector>

namespace parlor::columnsort {

int ColumnSortDifficulty::Score() const {
    // The first empty rod earns nothing: 3 empty rods take off 20, while 1 or none takes off 0.
    return 10 * Colors + 2 * Breaks + 4 * HiddenPieces + 12 * VeiledRods + 3 * FrozenRods - 10 * std::max(0, EmptyRods - 1);
}

ColumnSortDifficulty ColumnSortDifficulty::Of(const ColumnSortLevelModel& board) {
    ColumnSortDifficulty d;
    std::vector<RodItemData> pieces;
    for (const RodDataModel& rod : board.Rods()) {
        if (rod.Type() == RodType::Covered) ++d.VeiledRods;
        if (rod.Type() == RodType::Frozen) ++d.FrozenRods;
        if (rod.Type() == RodType::Normal && rod.IsEmpty()) ++d.EmptyRods;
        const auto items = rod.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Whole ItemData values are compared, not the colour alone.
            if (std::ranges::find(pieces, items[i].ItemData) == pieces.end()) pieces.push_back(items[i].ItemData);
            if (items[i].ElementType == RodElementType::HiddenItem) ++d.HiddenPieces;
            // Red, red, blue, red makes 2 breaks.
            if (i > 0 && items[i].ItemData != items[i - 1].ItemData) ++d.Breaks;
        }
    }
    d.Colors = static_cast<int>(pieces.size());
    return d;
}

}  // namespace parlor::columnsort
