#pragma once

#include <memory>

#include "Game/Minigames/TableSort/Levels/BoardElementType.h"

namespace parlor::tablesort {

// One existing cell of the table-sort board. Muffins are clickable while they have a way out;
// every cell starts not clickable and the path finder marks the reachable ones.
class CellModel {
public:
    virtual ~CellModel() = default;

    virtual BoardElementType Type() const = 0;
    // A copy of the same kind, state included (the board model copies its cells whole).
    virtual std::unique_ptr<CellModel> Clone() const = 0;
    virtual void OnAddedToPanel() {}

    bool IsClickable() const { return _isClickable; }
    // Items, mystery boxes and dispensers; not walls or floor.
    bool IsGameItem() const { return Type() != BoardElementType::Ground && Type() != BoardElementType::Empty; }

protected:
    CellModel() = default;
    CellModel(const CellModel&) = default;
    CellModel& operator=(const CellModel&) = default;

    bool _isClickable = false;
};

}  // namespace parlor::tablesort
