#pragma once

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in fixed-size cells, filled row by row from the upper left. The column count follows
// the width unless a constraint fixes the columns or the rows.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    void SetConstraint(Constraint constraint, int count = 2) {
        _constraint = constraint;
        _constraintCount = count < 1 ? 1 : count;
    }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    int ColumnsThatFit(float width) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace engine
