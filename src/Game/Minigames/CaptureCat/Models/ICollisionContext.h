#pragma once

#include <memory>
#include <vector>

#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

class CtcBlockModel;
class CtcCatBoxModel;
class CtcCatModel;

// What the movement rules ask of a board.
class ICollisionContext {
public:
    using BlockList = std::vector<std::shared_ptr<CtcBlockModel>>;
    using CatBoxList = std::vector<std::shared_ptr<CtcCatBoxModel>>;

    virtual ~ICollisionContext() = default;

    virtual bool IsFloor(Vector2Int pos) const = 0;
    // A live block other than `excludeBlock` (null: none) covers pos.
    virtual bool IsOccupiedByBlock(Vector2Int pos, const CtcBlockModel* excludeBlock) const = 0;
    // A live block not in `excludeBlocks` (by identity; null: none) covers pos.
    virtual bool IsOccupiedByBlockExcept(Vector2Int pos, const BlockList* excludeBlocks) const = 0;
    // The first Idle cat at pos.
    virtual bool TryGetCatAt(Vector2Int pos, std::shared_ptr<CtcCatModel>& cat) const = 0;
    // Some cat at pos that is not Captured yet.
    virtual bool HasNonCapturedCatAt(Vector2Int pos) const = 0;
    virtual bool IsCatBoxAt(Vector2Int pos) const = 0;
    // The first box whose opening is pos.
    virtual bool TryGetCatBoxOpeningAt(Vector2Int pos, std::shared_ptr<CtcCatBoxModel>& catBox) const = 0;
    virtual const CatBoxList& GetAllCatBoxes() const = 0;
};

}  // namespace parlor::capturecat
