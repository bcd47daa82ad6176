#pragma once

#include <optional>
#include <set>
#include <vector>

#include "Game/Minigames/Common/BoardItemTypes.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// One step of a leaving muffin's way: the cell it moves to and, for a diagonal step that cuts a
// corner, the corner cell it crosses as well. The next node is the next in the list.
struct ElementPathNode {
    Vector2Int cell;
    std::optional<Vector2Int> additionalCell;
    DiagonalDirection Direction = DiagonalDirection::None;
};

// A route of board positions one step apart, turned into the steps a muffin walks: each turn is
// taken as one diagonal step through its corner.
struct ElementPath {
    static std::vector<ElementPathNode> Create(const std::vector<Vector2Int>& raw);
};

// The cells held by muffins on their way out; a node is free when neither of its cells is held.
class CellLocks {
public:
    void Lock(const ElementPathNode& node);
    void Unlock(const ElementPathNode& node);
    bool IsLocked(const ElementPathNode& node) const;
    bool IsLocked(Vector2Int cell) const { return _cells.contains(cell); }
    void Clear() { _cells.clear(); }

private:
    std::set<Vector2Int> _cells;
};

}  // namespace parlor::tablesort
