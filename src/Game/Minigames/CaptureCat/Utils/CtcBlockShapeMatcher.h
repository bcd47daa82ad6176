#pragma once

#include <vector>

#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// Finds a block's shape in the catalog from its cells.
struct CtcBlockShapeMatcher {
    static bool TryIdentifyShape(const std::vector<Vector2Int>& cells, const CtcBlockCatalog& catalog, CtcBlockCatalog::BlockShapeEntry& entry);
    // Shifted so the smallest x and y are 0, sorted by y, then x.
    static std::vector<Vector2Int> NormalizeCells(const std::vector<Vector2Int>& cells);
};

}  // namespace parlor::capturecat
