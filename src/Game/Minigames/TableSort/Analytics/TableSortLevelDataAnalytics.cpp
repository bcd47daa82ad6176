/*
 * Tallies a level model once, in the constructor, and answers the level reports from the stored
 * results. The walk over the cells fills the counters and a list of colour counts, which ends up
 * as one string. Start parameters and obstacle names are then read from those members, so later
 * changes to the model do not show in an existing object.
 */
#include "Game/Minigames/TableSort/Analytics/TableSortLevelDataAnalytics.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/TableSort/Analytics/TableSortExtensions.h"
#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Models/ItemSpawnerCellModel.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

namespace parlor::tablesort {

TableSortLevelDataAnalytics::TableSortLevelDataAnalytics(const TableSortLevel& model) {
    std::vector<std::pair<ItemColor, int>> colors;
    // A linear search over a vector keeps the order of first appearance, which a map would lose:
    // Red, Blue, Red gives Red 2, Blue 1.
    const auto count = [&colors](ItemColor color) {
        auto it = std::ranges::find_if(colors, [color](const auto& entry) { return entry.first == color; });
        if (it == colors.end()) colors.emplace_back(color, 1);
        else ++it->second;
    };
    // In file order: the colours are listed as the level first names them.
    for (const Vector2Int& position : model.PositionsInFileOrder()) {
        const auto found = model.Items().find(position);
        // A position from the file with no entry in Items() adds nothing to the counts.
        if (found == model.Items().end()) continue;
        const std::unique_ptr<CellModel>& cell = found->second;
        switch (cell->Type()) {
            case BoardElementType::Spawner: {
                // The casts in this switch rest on Type() naming the model's real class.
                const auto& dispenser = static_cast<const ItemSpawnerCellModel&>(*cell);
                ++_dispensersCount;
                _totalMuffins += dispenser.ItemsCount();
                _dispensersItemsCount += dispenser.ItemsCount();
                for (const ItemDataDto& queued : dispenser.Items()) count(queued.Color);
                break;
            }
            case BoardElementType::HiddenItem:
                ++_boxesCount;
                // A box is an obstacle and also the muffin inside it: a dispenser of 3, one box
                // and one plain muffin total 5.
                [[fallthrough]];
            case BoardElementType::Item:
                ++_totalMuffins;
                count(static_cast<const ItemCellModel&>(*cell).ItemData().Color);
                break;
            default: break;
        }
    }
    _uniqueColorsAndAmount = DictToString(colors, [](ItemColor color) { return std::string(ItemColorName(color)); });
}

void TableSortLevelDataAnalytics::AddLevelStartParams(AnalyticsParameters& parameters) {
    parameters["tableSortUniqueColors"] = _uniqueColorsAndAmount;
    parameters["tableSortTotalMuffins"] = static_cast<std::int64_t>(_totalMuffins);
    AddIfNotZero(parameters, "tableSortBoxCount", _boxesCount);
    AddIfNotZero(parameters, "tableSortDispenserCount", _dispensersCount);
    AddIfNotZero(parameters, "tableSortDispenserItemCount", _dispensersItemsCount);
}

bool TableSortLevelDataAnalytics::TryCreateObstacles(std::vector<std::string>& names) {
    // Cleared first, so names left by the caller cannot make the result true.
    names.clear();
    if (_dispensersCount > 0) names.emplace_back(TableSortExtensions::ToAnalyticsValue(BoardElementType::Spawner));
    if (_boxesCount > 0) names.emplace_back(TableSortExtensions::ToAnalyticsValue(BoardElementType::HiddenItem));
    return !names.empty();
}

}  // namespace parlor::tablesort
