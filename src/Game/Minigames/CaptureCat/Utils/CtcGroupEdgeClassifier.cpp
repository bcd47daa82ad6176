/*
 * Finds the seams of a group by comparing the cells of each pair of its blocks.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcGroupEdgeClassifier.h"

#include <cstdlib>

#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"

namespace parlor::capturecat {

void CtcGroupEdgeClassifier::CollectSharedEdges(const std::vector<std::shared_ptr<CtcBlockModel>>& groupMembers, std::vector<SharedEdge>& output) {
    // Cleared before the early return, so a reused list never keeps seams of an earlier group.
    output.clear();
    if (groupMembers.size() < 2) return;
    for (std::size_t i = 0; i < groupMembers.size(); ++i) {
        if (!groupMembers[i] || groupMembers[i]->Cells.empty()) continue;
        // Starting after i visits each pair once, with OwnerA the earlier member, and never pairs
        // an entry with itself.
        for (std::size_t j = i + 1; j < groupMembers.size(); ++j) {
            if (!groupMembers[j] || groupMembers[j]->Cells.empty()) continue;
            // A distance of exactly 1 leaves out diagonal neighbours and overlapping cells.
            for (Vector2Int a : groupMembers[i]->Cells)
                for (Vector2Int b : groupMembers[j]->Cells)
                    if (std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1) output.push_back({groupMembers[i], a, groupMembers[j], b});
        }
    }
}

}  // namespace parlor::capturecat
