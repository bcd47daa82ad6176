#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CtcOrientation.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// Cell-list helpers for the block views; cell (x, y) spans x..x + 1, y..y + 1.
struct CtcCellUtils {
    using Bounds = std::pair<Vector2Int, Vector2Int>;
    struct Center {
        float x = 0;
        float y = 0;
        friend bool operator==(const Center&, const Center&) = default;
    };

    // Smallest x, then smallest y.
    static Vector2Int GetAnchorCell(const std::vector<Vector2Int>& cells);
    // (smallest x, smallest y) and (largest x, largest y).
    static Bounds GetBounds(const std::vector<Vector2Int>& cells);
    // The longest run of cells upward (Vertical) or rightward (Horizontal); the earlier start
    // keeps a tie. First and last cell of the run.
    static std::pair<Vector2Int, Vector2Int> FindLongestAxisLine(const std::vector<Vector2Int>& cells, CtcOrientation axis);
    static std::int32_t GetLongestAxisLineLength(const std::vector<Vector2Int>& cells, CtcOrientation axis);
    static Center CalculateBlockCenter(const std::vector<Vector2Int>& cells);
    static Center CalculateBlockCenter(const Bounds& bounds);
};

}  // namespace parlor::capturecat
