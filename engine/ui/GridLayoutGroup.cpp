/*
 * Computes the size a grid asks for and places its children in cells, one axis per call.
 * CalculateLayoutInput turns the child count and constraint into cell counts, and those into
 * minimum and preferred sizes; SetLayout works out the columns afresh and positions each child.
 * Without a constraint the row count depends on the rectangle's current width, so the width must
 * be settled before the vertical axis is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds up for positive b: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::ColumnsThatFit(float width) const {
    // n cells have only n - 1 gaps, hence the one spacing added: without padding, width 320, cells
    // of 100 and spacing 10 give 330.001 / 110, so 3 columns. The 0.001 absorbs rounding error.
    return std::max(1, static_cast<int>(std::floor((width - PaddingAlong(0) + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    float spacing = axis == 0 ? _spacing.x : _spacing.y;
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (_constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = _constraintCount;
        } else if (_constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, _constraintCount);
        } else {
            // Prefers a roughly square grid: 7 children ask for 3 columns, while the minimum stays
            // at one.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (_constraint == Constraint::FixedColumnCount)
            minCells = CeilDiv(count, _constraintCount);
        else if (_constraint == Constraint::FixedRowCount)
            minCells = _constraintCount;
        else
            minCells = CeilDiv(count, ColumnsThatFit(Rect().Size().x));
        preferredCells = minCells;
    }
    float padding = PaddingAlong(axis);
    SetLayoutInput(padding + (cell + spacing) * static_cast<float>(minCells) - spacing,
                   padding + (cell + spacing) * static_cast<float>(preferredCells) - spacing, -1, axis);
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    Vector2 size = Rect().Size();
    int columns;
    if (_constraint == Constraint::FixedColumnCount)
        columns = _constraintCount;
    else if (_constraint == Constraint::FixedRowCount)
        columns = CeilDiv(count, _constraintCount);
    else
        columns = ColumnsThatFit(size.x);
    // Only occupied columns count towards the start offset, so 2 children in a grid of 5 columns
    // are aligned as a block of 2.
    int usedColumns = std::clamp(columns, 1, count);
    int usedRows = CeilDiv(count, columns);
    float cell = axis == 0 ? _cellSize.x : _cellSize.y;
    float spacing = axis == 0 ? _spacing.x : _spacing.y;
    int cells = axis == 0 ? usedColumns : usedRows;
    float start = StartOffset(axis, static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1.
        int index = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*children[i], axis, start + (cell + spacing) * static_cast<float>(index), cell);
    }
}

}  // namespace engine
