/*
 * Breadth-first searches over the board grid answer whether a cell has a way out, which way that
 * is, and which muffins or boxes a newly emptied cell opens up. Prepare must come first, as it
 * sets the level, the size and the buffers the searches index into. FindPath and GetPath share
 * Reach and its _pathSearch buffers. GetAffectedCells fills outwards on _floodFill and calls
 * FindPath inside its loop, so the two searches need separate buffers.
 */
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"

#include <algorithm>

#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

namespace parlor::tablesort {

void PathFinderManager::Search::Start(std::size_t cells) {
    if (Visited.size() != cells) {
        Visited.assign(cells, 0);
        Mark = 0;
    }
    // Raising the mark makes the marks of earlier searches stale at once, so a search needs no
    // clearing pass over the cells.
    if (++Mark == 0) {  // wrapped: forget every old mark
        std::ranges::fill(Visited, 0u);
        Mark = 1;
    }
    Queue.clear();
}

bool PathFinderManager::Search::Visit(std::size_t index) {
    if (Visited[index] == Mark) return false;
    Visited[index] = Mark;
    return true;
}

void PathFinderManager::Prepare(TableSortLevel& level) {
    _level = &level;
    _width = level.Width();
    _height = level.Height();
    // Negative sizes count as zero before the cast, which would otherwise turn -1 into a huge cell
    // count.
    const std::size_t cells = static_cast<std::size_t>(std::max(0, _width)) * static_cast<std::size_t>(std::max(0, _height));
    _pathSearch.Visited.assign(cells, 0);
    _pathSearch.Mark = 0;
    _pathSearch.Queue.reserve(cells);
    _floodFill.Visited.assign(cells, 0);
    _floodFill.Mark = 0;
    _floodFill.Queue.reserve(cells);
    _affected.reserve(16);
    InitiClickableCells();
}

void PathFinderManager::InitiClickableCells() {
    if (!_level) return;
    std::vector<Vector2Int> items;
    // Positions are gathered first, so no cell is fetched for change while Items() is being
    // walked.
    for (const auto& [position, cell] : _level->Items())
        if (cell->Type() == BoardElementType::Item) items.push_back(position);
    for (const Vector2Int position : items) {
        if (!FindPath(position)) continue;
        CellModel* cell = nullptr;
        _level->TryGetCell(position, cell);
        static_cast<ItemCellModel*>(cell)->MakeClickable();
    }
    _level->MarkReachability();
}

bool PathFinderManager::IsCellFreeOrEmpty(Vector2Int position) const {
    const CellModel* cell = nullptr;
    return _level && static_cast<const TableSortLevel*>(_level)->TryGetCell(position, cell) && cell->Type() == BoardElementType::Empty;
}

// The type of the start cell is not tested, since it may hold the muffin that wants to leave.
// Callers deal with a start in the exit row themselves, because the goal test looks at neighbours
// and not at the start.
bool PathFinderManager::Reach(Vector2Int start, Vector2Int& goal, std::vector<int>* predecessors) {
    _pathSearch.Start(_pathSearch.Visited.size());
    _pathSearch.Queue.push_back(start);
    _pathSearch.Visit(IndexOf(start));
    for (std::size_t head = 0; head < _pathSearch.Queue.size(); ++head) {
        const Vector2Int p = _pathSearch.Queue[head];
        for (const Vector2Int d : Directions) {
            const Vector2Int n{p.x + d.x, p.y + d.y};
            if (!IsValidPosition(n) || _pathSearch.Visited[IndexOf(n)] == _pathSearch.Mark || !IsCellFreeOrEmpty(n)) continue;
            _pathSearch.Visit(IndexOf(n));
            if (predecessors) (*predecessors)[IndexOf(n)] = static_cast<int>(IndexOf(p));
            // Tested on discovery: cells are found in order of distance, so the first exit-row
            // cell met is a nearest one.
            if (n.y == _height - 1) {
                goal = n;
                return true;
            }
            _pathSearch.Queue.push_back(n);
        }
    }
    return false;
}

bool PathFinderManager::FindPath(Vector2Int start) {
    if (!IsValidPosition(start)) return false;
    if (start.y == _height - 1) return true;
    Vector2Int goal;
    return Reach(start, goal, nullptr);
}

std::vector<Vector2Int> PathFinderManager::GetPath(Vector2Int start) {
    if (!IsValidPosition(start)) return {};
    if (start.y == _height - 1) return {start};
    std::vector<int> predecessors(_pathSearch.Visited.size(), -1);
    Vector2Int goal;
    if (!Reach(start, goal, &predecessors)) return {};
    std::vector<Vector2Int> path{goal};
    for (int at = predecessors[IndexOf(goal)]; at >= 0; at = predecessors[static_cast<std::size_t>(at)]) {
        // Undoes IndexOf: with a width of 5, {2, 3} has index 3 * 5 + 2 = 17, and 17 % 5 = 2, 17 /
        // 5 = 3.
        path.push_back({at % _width, at / _width});
        if (path.back() == start) break;
    }
    std::ranges::reverse(path);
    return path;
}

const std::vector<Vector2Int>& PathFinderManager::GetAffectedCells(Vector2Int cleared) {
    _affected.clear();
    if (!_level || !IsValidPosition(cleared)) return _affected;
    _floodFill.Start(_floodFill.Visited.size());
    _floodFill.Queue.push_back(cleared);
    _floodFill.Visit(IndexOf(cleared));
    for (std::size_t head = 0; head < _floodFill.Queue.size(); ++head) {
        const Vector2Int p = _floodFill.Queue[head];
        for (const Vector2Int d : Directions) {
            const Vector2Int n{p.x + d.x, p.y + d.y};
            // Visit marks walls and items too, so a muffin touching two Empty cells of the region
            // is listed once.
            if (!IsValidPosition(n) || !_floodFill.Visit(IndexOf(n))) continue;
            const CellModel* cell = nullptr;
            if (!static_cast<const TableSortLevel*>(_level)->TryGetCell(n, cell)) continue;
            if (cell->Type() == BoardElementType::Empty) {
                _floodFill.Queue.push_back(n);
            } else if ((cell->Type() == BoardElementType::Item || cell->Type() == BoardElementType::HiddenItem) && FindPath(n)) {
                _affected.push_back(n);
            }
        }
    }
    return _affected;
}

}  // namespace parlor::tablesort
