#pragma once

#include <cstdint>
#include <vector>

#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

class TableSortLevel;

// Decides which table-sort muffins may be tapped and the way a tapped one leaves. A muffin may
// be tapped when it stands in the exit row (H - 1) or a chain of Empty cells joins it to an
// Empty cell of the exit row. Every search visits neighbours in one fixed order (down, right,
// left, up), the only tie-break. It keeps nothing between calls but its reusable buffers.
class PathFinderManager {
public:
    // Keeps the level and its size, sizes the buffers, then marks the reachable muffins.
    void Prepare(TableSortLevel& level);
    // Every Item cell with a path is made clickable; mystery boxes are not touched.
    void InitiClickableCells();

    bool FindPath(Vector2Int start);
    // The positions from `start` to its exit cell, both included: a shortest route, the one the
    // direction order finds first. Empty when there is none or `start` is off the board.
    std::vector<Vector2Int> GetPath(Vector2Int start);
    // The muffins and mystery boxes next to the Empty region around `cleared` that have a path,
    // in the order the flood fill meets them. The same list object every call: read it before
    // the next one.
    const std::vector<Vector2Int>& GetAffectedCells(Vector2Int cleared);

    bool IsValidPosition(Vector2Int position) const {
        return position.x >= 0 && position.x < _width && position.y >= 0 && position.y < _height;
    }
    // The position exists and its type is Empty.
    bool IsCellFreeOrEmpty(Vector2Int position) const;

    // Down towards the exit row, right, left, up.
    static constexpr Vector2Int Directions[4] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};

private:
    // A breadth-first search's reusable state: cells visited in this search carry its mark.
    struct Search {
        std::vector<std::uint32_t> Visited;
        std::uint32_t Mark = 0;
        std::vector<Vector2Int> Queue;

        void Start(std::size_t cells);
        bool Visit(std::size_t index);
    };

    std::size_t IndexOf(Vector2Int position) const {
        return static_cast<std::size_t>(position.y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(position.x);
    }
    // From `start`, the first Empty exit-row cell reached; `predecessors`, when given, records
    // for each reached cell the index it was reached from. False when none is reached.
    bool Reach(Vector2Int start, Vector2Int& goal, std::vector<int>* predecessors);

    TableSortLevel* _level = nullptr;
    int _width = 0;
    int _height = 0;
    Search _pathSearch;
    Search _floodFill;
    std::vector<Vector2Int> _affected;
};

}  // namespace parlor::tablesort
