#pragma once

#include <cstdint>

#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

class CtcDragCore;
class ICtcDragBlockView;

// What a drag needs of the board's layout: the one-drag-at-a-time lock, the other blocks, and
// the mapping between cells and world positions.
class ICtcDragLayout {
public:
    virtual ~ICtcDragLayout() = default;

    // True when the lock is free or already this drag's.
    virtual bool TryAcquireDragLock(const CtcDragCore& owner) = 0;
    virtual void ReleaseDragLock(const CtcDragCore& owner) = 0;
    virtual void DeselectAllBlocksExcept(const CtcDragCore& keep) = 0;
    // Finishes the release slides of the group's other members.
    virtual void FinalizeGroupSlides(const CtcDragCore& keep, std::int32_t combinedGroupId) = 0;
    virtual ICtcDragBlockView* TryGetBlockById(std::int32_t blockId) = 0;

    virtual engine::Vector2 CellToWorld(Vector2Int cell) const = 0;  // the cell's centre
    virtual Vector2Int WorldToCell(engine::Vector2 world) const = 0;  // the cell holding it
    virtual float CellSize() const = 0;
};

}  // namespace parlor::capturecat
