/*
 * Walks the board once, adding up rods, free slots, pieces and colours into the base class's
 * fields. The result is a snapshot, so a later report needs a new object.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortLevelDataAnalytics.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

namespace parlor::columnsort {

ColumnSortLevelDataAnalytics::ColumnSortLevelDataAnalytics(const ColumnSortLevelModel& model) : RodLevelDataAnalytics("columnSort") {
    std::vector<std::pair<RodItemColor, int>> colors;
    for (const RodDataModel& rod : model.Rods()) {
        ++_rodsCount;
        if (rod.Type() == RodType::Covered) ++_veilsCount;
        if (rod.IsEmpty()) ++_emptyRodsCount;
        // A rod with room for 4 that holds 3 adds 1.
        _emptySpacesCount += rod.Capacity() - rod.Count();
        for (const RodElement& piece : rod.Items()) {
            ++_totalDonuts;
            // A hidden piece also counts in the total and under its real colour.
            if (piece.ElementType == RodElementType::HiddenItem) ++_boxesCount;
            // A linear search keeps colours in the order first met: red, blue, red gives red 2,
            // blue 1.
            auto it = std::find_if(colors.begin(), colors.end(), [&](const auto& c) { return c.first == piece.ItemData.Color; });
            if (it == colors.end()) colors.emplace_back(piece.ItemData.Color, 1);
            else ++it->second;
        }
    }
    _uniqueColorsAndAmount = DictToString(colors, [](RodItemColor color) { return std::string(RodItemColorName(color)); });
}

}  // namespace parlor::columnsort
