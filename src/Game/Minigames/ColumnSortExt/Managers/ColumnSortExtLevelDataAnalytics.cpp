/*
 * Counts the level's rods and items in one pass during construction, so the figures are a snapshot
 * and a later report needs a new object. The base class holds the counters and turns the colour
 * tally into text.
 */
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtLevelDataAnalytics.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Game/Minigames/ColumnSortExt/ColumnSortExtItemKinds.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"

namespace parlor::columnsortext {

ColumnSortExtLevelDataAnalytics::ColumnSortExtLevelDataAnalytics(const ColumnSortExtModelContainer& container)
    : RodLevelDataAnalytics("columnSort") {
    // A list of pairs keeps colours in the order first met: red, blue, red gives red 2, blue 1.
    std::vector<std::pair<columnsort::RodItemColor, int>> colors;
    for (const RodModel& rod : container.Rods) {
        ++_rodsCount;
        if (rod.IsCovered()) ++_veilsCount;
        if (rod.IsEmpty()) ++_emptyRodsCount;
        for (const RodItemModel& item : rod.Items) {
            if (item.IsEmpty()) {
                ++_emptySpacesCount;
                continue;
            }
            ++_totalDonuts;
            if (item.IsHidden) ++_boxesCount;
            columnsort::RodItemData piece;
            // An item with no known piece is already in the total, and in the boxes if hidden, but
            // adds to no colour, so the colour amounts can sum to less than the total.
            if (!ColumnSortExtItemKinds::TryGetPiece(item.Config, piece)) continue;
            auto it = std::find_if(colors.begin(), colors.end(), [&](const auto& c) { return c.first == piece.Color; });
            if (it == colors.end()) colors.emplace_back(piece.Color, 1);
            else ++it->second;
        }
    }
    _uniqueColorsAndAmount =
        DictToString(colors, [](columnsort::RodItemColor color) { return std::string(columnsort::RodItemColorName(color)); });
}

}  // namespace parlor::columnsortext
