#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatBoxModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"
#include "Game/Minigames/CaptureCat/Models/ICollisionContext.h"

namespace parlor::capturecat {

class CaptureCatLevelData;

// The live board of one level. Blocks, cats and boxes keep their order (and their objects) for
// the whole level: a destroyed block stays with state Destroyed, and a cat that leaves its box
// is appended to Cats. Queries walk the lists; boards are small.
class CtcBoardModel final : public VTModel, public ICollisionContext {
public:
    using CatList = std::vector<std::shared_ptr<CtcCatModel>>;

    void InitializeFromLevel(const CaptureCatLevelData& level);

    const std::set<Vector2Int>& FloorPositions() const { return _floorPositions; }
    const BlockList& Blocks() const { return _blocks; }
    const CatList& Cats() const { return _cats; }
    const CatBoxList& CatBoxes() const { return _catBoxes; }
    const std::set<Vector2Int>& CatBoxPositions() const { return _catBoxPositions; }

    bool IsFloor(Vector2Int pos) const override { return _floorPositions.contains(pos); }
    bool IsOccupiedByBlock(Vector2Int pos, const CtcBlockModel* excludeBlock) const override;
    bool IsOccupiedByBlockExcept(Vector2Int pos, const BlockList* excludeBlocks) const override;
    bool TryGetCatAt(Vector2Int pos, std::shared_ptr<CtcCatModel>& cat) const override;
    bool HasNonCapturedCatAt(Vector2Int pos) const override;
    bool IsCatBoxAt(Vector2Int pos) const override { return _catBoxPositions.contains(pos); }
    bool TryGetCatBoxOpeningAt(Vector2Int pos, std::shared_ptr<CtcCatBoxModel>& catBox) const override;
    const CatBoxList& GetAllCatBoxes() const override { return _catBoxes; }

    // Any state; null when missing.
    std::shared_ptr<CtcBlockModel> GetBlockById(std::int32_t id) const;
    std::shared_ptr<CtcCatModel> GetCat(std::int32_t id) const;
    // That very cat when it is on the board.
    std::shared_ptr<CtcCatModel> GetCat(const CtcCatModel& model) const;
    std::shared_ptr<CtcCatBoxModel> GetCatBoxById(std::int32_t id) const;
    bool TryGetCatBoxAt(Vector2Int pos, std::shared_ptr<CtcCatBoxModel>& catBox) const;
    void AddCat(std::shared_ptr<CtcCatModel> cat) { _cats.push_back(std::move(cat)); }

    // The group's blocks that are not Destroyed (one being destroyed still counts), in list
    // order; none for an id below 1.
    BlockList GetCombinedGroupMembers(std::int32_t groupId) const;
    // `start`, then the live members of its group edge-connected to it, in discovery order.
    void GetConnectedCombinedComponent(const std::shared_ptr<CtcBlockModel>& start, BlockList& output) const;
    // Regroups a group's live survivors after a member was destroyed: a lone survivor and lone
    // pieces become single, two or more pieces of two or more get fresh ids. True when an id changed.
    bool SplitCombinedGroupAfterDestruction(std::int32_t groupId);

    // Some cell of a and some cell of b share an edge.
    static bool CellsTouch(const CtcBlockModel* a, const CtcBlockModel* b);
    static bool CellsTouch(const std::vector<Vector2Int>& a, const std::vector<Vector2Int>& b);

private:
    std::set<Vector2Int> _floorPositions;
    BlockList _blocks;
    CatList _cats;
    CatBoxList _catBoxes;
    std::set<Vector2Int> _catBoxPositions;
};

}  // namespace parlor::capturecat
