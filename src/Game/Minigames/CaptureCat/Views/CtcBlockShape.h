#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CtcOrientation.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// The shape-derived layout of a block's picture, in cells about the centre of its cells' bounds:
// the touch outline, the capacity badge, the axis-lock arrow and the sorting orders.
struct CtcBlockShape {
    static constexpr std::int32_t InitialSortingValue = 10;
    static constexpr std::int32_t SelectedSortingOrderDelta = 5;
    static constexpr std::int32_t MaskSortingRangeBase = 200;
    static constexpr std::int32_t MaskSortingRangeSize = 10;
    static constexpr engine::Vector2 DefaultBadgeAnchorOffset{-0.25f, 0.25f};

    struct MaskRange {
        std::int32_t Back = 0;
        std::int32_t Front = 0;
        // Where the block's captured cats draw: inside the range.
        std::int32_t CapturedCatOrder = 0;
    };

    static std::int32_t SortingOrder(bool isSelected) { return InitialSortingValue + (isSelected ? SelectedSortingOrderDelta : 0); }
    static MaskRange MaskRangeFor(std::int32_t blockIndex);

    // The boundary of the cells, counter-clockwise, minus their centre. One loop only: a shape
    // with a hole is outlined along the loop of its first edge.
    static std::vector<engine::Vector2> GenerateColliderPath(const std::vector<Vector2Int>& cells);
    // Lowest row, then its rightmost cell; the first of equal cells.
    static Vector2Int GetBottomRightCell(const std::vector<Vector2Int>& cells);
    // The anchor cell's bottom-right corner moved by the offset.
    static engine::Vector2 BadgePosition(const std::vector<Vector2Int>& cells, engine::Vector2 anchorOffset);
    // A shape that fills its square bounds: its centre; otherwise the middle of its longest line
    // along the orientation.
    static engine::Vector2 CalculateArrowPosition(const std::vector<Vector2Int>& cells, CtcOrientation orientation);
    static float ArrowRotationDegrees(CtcOrientation orientation) { return orientation == CtcOrientation::Vertical ? 90.0f : 0.0f; }

private:
    struct Edge {
        Vector2Int From;
        Vector2Int To;
    };
    static std::vector<Vector2Int> ChainEdges(const std::vector<Edge>& edges);
};

}  // namespace parlor::capturecat
