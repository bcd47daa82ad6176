#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Minigames/CaptureCat/Utils/CtcGroupEdgeClassifier.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor::capturecat {

class CtcBlockModel;
class CtcBlockWidget;
class CtcBoardModel;
class CtcCombinedChainWidget;

// Owned by the board: draws chain links across every seam where two blocks of one combined group
// touch, breaks a member's links when it is used up, and drops them and re-files the rest by
// the new groups when it leaves the board.
class CtcCombinedChainsController {
public:
    using CellToWorld = std::function<engine::Vector3(Vector2Int)>;
    using FindBlockWidget = std::function<CtcBlockWidget*(std::int32_t blockId)>;

    struct ChainEntry {
        engine::Ref<CtcCombinedChainWidget> Widget;
        std::int32_t OwnerAId = 0;
        std::int32_t OwnerBId = 0;
        bool Involves(std::int32_t blockId) const { return OwnerAId == blockId || OwnerBId == blockId; }
        std::pair<std::int32_t, std::int32_t> OrderedOwnerPair() const {
            return OwnerAId <= OwnerBId ? std::pair{OwnerAId, OwnerBId} : std::pair{OwnerBId, OwnerAId};
        }
    };

    // A `stampsPerCellEdge` below 1 places one link; `endPadding` is held within [0, 0.45].
    CtcCombinedChainsController(std::string chainTemplate, CellToWorld cellToWorldConverter, FindBlockWidget boardLayout,
                                std::shared_ptr<CtcBoardModel> board, engine::GameObject& fallbackParent, std::int32_t stampsPerCellEdge,
                                float endPadding);

    void BuildForAllGroups();
    void Clear();
    void NotifyBlockStartingDestruction(const std::shared_ptr<CtcBlockModel>& block);
    void RemoveChainsInvolving(const std::shared_ptr<CtcBlockModel>& block);
    void RebucketChainsByOwners();
    // The group's links in creation order; empty when it has none.
    std::vector<CtcCombinedChainWidget*> GetChainsForGroup(std::int32_t groupId) const;

    std::int32_t StampsPerCellEdge() const { return _stampsPerCellEdge; }
    float EndPadding() const { return _endPadding; }
    const std::map<std::int32_t, std::vector<ChainEntry>>& ChainsByGroupId() const { return _chainsByGroupId; }

private:
    struct Boundary {
        engine::Vector3 Position;
        float Rotation = 0;
    };
    void BuildForGroup(std::int32_t groupId);
    engine::GameObject* SeamParent(std::int32_t ownerA, std::int32_t ownerB) const;
    CtcCombinedChainWidget* Stamp(engine::Vector3 world, float rotation, engine::GameObject* parent, const std::string& name);
    bool TryGetEdgeBoundary(const CtcGroupEdgeClassifier::SharedEdge& e1, const CtcGroupEdgeClassifier::SharedEdge& e2, Boundary& boundary) const;
    static void DestroyWidget(const engine::Ref<CtcCombinedChainWidget>& widget);

    std::string _chainPrefab;
    CellToWorld _cellToWorldConverter;
    FindBlockWidget _boardLayout;
    std::shared_ptr<CtcBoardModel> _board;
    engine::Ref<engine::GameObject> _fallbackParent;
    std::int32_t _stampsPerCellEdge = 1;
    float _endPadding = 0;
    std::map<std::int32_t, std::vector<ChainEntry>> _chainsByGroupId;
    std::set<std::pair<std::int32_t, std::int32_t>> _breakAnimationsTriggered;
    std::vector<CtcGroupEdgeClassifier::SharedEdge> _edgeBuffer;
    std::vector<std::shared_ptr<CtcBlockModel>> _groupBuffer;
    std::vector<ChainEntry> _rebucketScratch;
};

}  // namespace parlor::capturecat
