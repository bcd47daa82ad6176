/*
 * Turns a level's starting board into counts and one weighted score. Of makes one pass over the
 * cells for the muffins, kinds, boxes and dispensers, then DigRounds empties its own copy of the
 * level to measure depth. Score only weighs the stored counts, so a default-built value scores 0.
 */
#include "TableSortDifficulty.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"
#include "Game/Minigames/TableSort/Models/EmptyCellModel.h"

namespace parlor::tablesort {

namespace {

// Rounds of taking every muffin and box with a way out until none is left or none can move.
int DigRounds(const TableSortLevel& start) {
    TableSortLevel level = start;
    PathFinderManager paths;
    paths.Prepare(level);
    int rounds = 0;
    for (;;) {
        // Positions are gathered before any is emptied, so a muffin uncovered by this round waits
        // for the next, and the cells do not change under the loop.
        std::vector<Vector2Int> leaving;
        for (const auto& [position, cell] : level.Items())
            if ((cell->Type() == BoardElementType::Item || cell->Type() == BoardElementType::HiddenItem) && paths.FindPath(position))
                leaving.push_back(position);
        if (leaving.empty()) return rounds;
        for (const Vector2Int position : leaving) level.TrySetCell(position, std::make_unique<EmptyCellModel>());
        ++rounds;
    }
}

}  // namespace

// For 9 muffins in 3 colours and 3 layers: 9 + 18 + 6 = 33.
int TableSortDifficulty::Score() const { return Muffins + 6 * Colors + 2 * Depth + 3 * Boxes + 5 * Dispensers; }

TableSortDifficulty TableSortDifficulty::Of(const TableSortLevel& level) {
    TableSortDifficulty d;
    std::set<std::pair<int, int>> kinds;
    const auto count = [&](const ItemDataDto& kind) {
        ++d.Muffins;
        kinds.insert({static_cast<int>(kind.Id), static_cast<int>(kind.Color)});
    };
    for (const auto& [position, cell] : level.Items()) {
        switch (cell->Type()) {
            // A box is a muffin too, so it adds 3 + 1 to the score.
            case BoardElementType::HiddenItem: ++d.Boxes; [[fallthrough]];
            case BoardElementType::Item: count(static_cast<const ItemCellModel&>(*cell).ItemData()); break;
            case BoardElementType::Spawner:
                ++d.Dispensers;
                for (const ItemDataDto& kind : static_cast<const ItemSpawnerCellModel&>(*cell).Items()) count(kind);
                break;
            default: break;
        }
    }
    d.Colors = static_cast<int>(kinds.size());
    d.Depth = DigRounds(level);
    return d;
}

}  // namespace parlor::tablesort
