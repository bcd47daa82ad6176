#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/ArrowsAway/Models/ARAArrowModel.h"

namespace parlor::arrowsaway {

// What blocks an arrow: the nearest arrow on its launch line and the cell where it lies there.
struct ARABlocker {
    std::shared_ptr<ARAArrowModel> Arrow;
    Vector2Int Cell;
};

// The arrows still on the board in level order, and which arrow holds each cell. A cell is
// mapped exactly when an arrow on the grid lists it.
class ARAGridModel : public VTModel {
public:
    using ArrowPtr = std::shared_ptr<ARAArrowModel>;

    ARAGridModel(std::int32_t width, std::int32_t height) : Width(width), Height(height) {}

    const std::int32_t Width;
    const std::int32_t Height;
    const std::vector<ArrowPtr>& Arrows() const { return _arrows; }

    // Appends the arrow and maps its cells to it (a later arrow wins a shared cell).
    void AddArrow(ArrowPtr arrow);
    // Nothing for null or an arrow no longer on the grid; cells mapped to another arrow stay.
    void RemoveArrow(const ArrowPtr& arrow);
    bool HasArrow(const ArrowPtr& arrow) const;
    ArrowPtr GetArrowById(std::int32_t id) const;
    // Null for an empty cell or one off the grid.
    ArrowPtr ArrowAt(Vector2Int cell) const;
    // The nearest arrow cell on the line from the head to the edge, the arrow's own cells
    // included; none when the way out is free. `ignore` says which arrows to see through.
    template <class Ignore>
    std::optional<ARABlocker> FirstBlocker(const ARAArrowModel& arrow, Ignore&& ignore) const;
    std::optional<ARABlocker> TryGetBlockingArrow(const ArrowPtr& arrow) const;

    // Cells mapped, for checks of the occupancy invariant.
    std::size_t MappedCellCount() const { return _gridPositions.size(); }

private:
    std::vector<ArrowPtr> _arrows;
    std::unordered_map<std::int32_t, ArrowPtr> _gridPositions;
};

template <class Ignore>
std::optional<ARABlocker> ARAGridModel::FirstBlocker(const ARAArrowModel& arrow, Ignore&& ignore) const {
    if (arrow.Direction.x == 0 && arrow.Direction.y == 0) return std::nullopt;
    Vector2Int cell{arrow.Position.x + arrow.Direction.x, arrow.Position.y + arrow.Direction.y};
    while (cell.x >= 0 && cell.y >= 0 && cell.x < Width && cell.y < Height) {
        const auto it = _gridPositions.find(cell.x + cell.y * Width);
        if (it != _gridPositions.end() && !ignore(it->second->Id)) return ARABlocker{it->second, cell};
        cell = {cell.x + arrow.Direction.x, cell.y + arrow.Direction.y};
    }
    return std::nullopt;
}

}  // namespace parlor::arrowsaway
