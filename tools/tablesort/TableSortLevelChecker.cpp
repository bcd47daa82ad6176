/*
 * Tests a level's records, without playing it, for muffins that cannot all be cleared, and words
 * each finding as a sentence. Check merges the records by position, counts muffins per colour,
 * then looks up each muffin, box and dispenser target in the set that CellsWithAWayOut floods from
 * the bottom row. Passing both tests does not prove a level solvable: the order of taps and the
 * panel's limit are not looked at.
 */
#include "TableSortLevelChecker.h"

#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"

namespace parlor::tablesort {

namespace {

// Muffins and boxes count as passable because they become Empty once taken; other types, such as
// Ground and dispensers, stay shut.
bool Holds(BoardElementType type) {
    return type == BoardElementType::Item || type == BoardElementType::HiddenItem || type == BoardElementType::Empty;
}

// The cells that can some day leave or let a muffin through: those joined to the exit row
// through cells that are, or will become, Empty.
std::set<Vector2Int> CellsWithAWayOut(const TableSortLevelData& level) {
    std::map<Vector2Int, BoardElementType> types;
    for (const LevelCellDataDto& cell : level.Cells) types[cell.Position()] = cell.Type;
    // A position without a record is as closed as a wall. The bounds test also shuts records
    // placed outside the grid, so Check reports a muffin there as stuck.
    const auto open = [&](Vector2Int p) {
        const auto it = types.find(p);
        return p.x >= 0 && p.x < level.Width && p.y >= 0 && p.y < level.Height && it != types.end() && Holds(it->second);
    };
    std::set<Vector2Int> reached;
    std::vector<Vector2Int> queue;
    for (int x = 0; x < level.Width; ++x)
        if (open({x, level.Height - 1}) && reached.insert({x, level.Height - 1}).second) queue.push_back({x, level.Height - 1});
    // The vector grows while it is read, so it is walked by index; insert's answer keeps a cell
    // from being queued twice.
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (const Vector2Int d : PathFinderManager::Directions) {
            const Vector2Int n{queue[head].x + d.x, queue[head].y + d.y};
            if (open(n) && reached.insert(n).second) queue.push_back(n);
        }
    return reached;
}

}  // namespace

std::vector<std::string> TableSortLevelChecker::Check(const TableSortLevelData& level) {
    std::vector<std::string> reasons;
    // The later of two records at one place is the cell.
    std::map<Vector2Int, const LevelCellDataDto*> cells;
    for (const LevelCellDataDto& cell : level.Cells) cells[cell.Position()] = &cell;

    std::map<ItemColor, int> perColor;
    for (const auto& [position, cell] : cells) {
        if ((cell->Type == BoardElementType::Item || cell->Type == BoardElementType::HiddenItem) && cell->ItemData)
            ++perColor[cell->ItemData->Color];
        if (cell->Type == BoardElementType::Spawner && cell->SpawnerData && cell->SpawnerData->Items)
            for (const ElementDataDto& element : *cell->SpawnerData->Items)
                if (element.ItemData) ++perColor[element.ItemData->Color];
    }
    // Counted by colour alone over board, boxes and queues: 2 red on the board and 1 in a
    // dispenser pass, 4 red are reported.
    for (const auto& [color, count] : perColor)
        if (count % 3 != 0)
            reasons.push_back(fmt::format("{} has {} {}, which cannot all match in sets of 3.", ItemColorName(color), count,
                                          count == 1 ? "muffin" : "muffins"));

    const std::set<Vector2Int> wayOut = CellsWithAWayOut(level);
    // A dispenser is judged by its target, where its muffins come out, and only when some are
    // queued.
    for (const auto& [position, cell] : cells) {
        if (cell->Type == BoardElementType::Item || cell->Type == BoardElementType::HiddenItem) {
            if (!wayOut.contains(position))
                reasons.push_back(fmt::format("The {} at ({}, {}) can never leave: no way to the exit row can open.",
                                              cell->Type == BoardElementType::Item ? "muffin" : "mystery box", position.x, position.y));
        } else if (cell->Type == BoardElementType::Spawner && cell->SpawnerData && cell->SpawnerData->Items &&
                   !cell->SpawnerData->Items->empty() && !wayOut.contains(cell->SpawnerData->Target())) {
            const std::size_t queued = cell->SpawnerData->Items->size();
            reasons.push_back(fmt::format("The {} queued {} of the dispenser at ({}, {}) can never leave: its target ({}, {}) has no way to "
                                          "the exit row.",
                                          queued, queued == 1 ? "muffin" : "muffins", position.x, position.y, cell->SpawnerData->X,
                                          cell->SpawnerData->Y));
        }
    }
    return reasons;
}

}  // namespace parlor::tablesort
