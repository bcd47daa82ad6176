#pragma once

#include <memory>
#include <vector>

#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

class CtcBlockModel;

// The seams between the blocks of a combined group, where its chains are drawn.
struct CtcGroupEdgeClassifier {
    // Two edge-adjacent cells of two different blocks.
    struct SharedEdge {
        std::shared_ptr<CtcBlockModel> OwnerA;
        Vector2Int CellA;
        std::shared_ptr<CtcBlockModel> OwnerB;
        Vector2Int CellB;
        // The cells are stacked, so the seam between them runs horizontally.
        bool IsHorizontalSeam() const { return CellA.x == CellB.x; }
    };

    // Every seam, for each pair of members in list order and their cells in cell order.
    static void CollectSharedEdges(const std::vector<std::shared_ptr<CtcBlockModel>>& groupMembers, std::vector<SharedEdge>& output);
};

}  // namespace parlor::capturecat
