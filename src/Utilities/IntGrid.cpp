/*
 * Keeps the grid in one vector, row after row, and checks indexes before touching it.
 */
#include "Utilities/IntGrid.h"

#include <stdexcept>
#include <string>

namespace parlor {

IntGrid::IntGrid(int rows, int columns, int value) {
    // Checked before the cast below, where a negative count would turn into a huge size.
    if (rows < 0 || columns < 0) throw std::invalid_argument("IntGrid: negative size");
    _rows = rows;
    _columns = columns;
    // The cast makes the product a size_t, so a large grid does not overflow int.
    _cells.assign(static_cast<size_t>(rows) * columns, value);
}

IntGrid::IntGrid(std::initializer_list<std::initializer_list<int>> rows) {
    _rows = static_cast<int>(rows.size());
    _columns = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    for (const auto& row : rows) {
        // The first row sets the width: {{1, 2}, {3}} throws at the second row.
        if (static_cast<int>(row.size()) != _columns) throw std::invalid_argument("IntGrid: rows of different lengths");
        _cells.insert(_cells.end(), row.begin(), row.end());
    }
}

int IntGrid::At(int row, int column) const {
    if (!Contains(row, column))
        throw std::out_of_range("IntGrid: [" + std::to_string(row) + ", " + std::to_string(column) + "] is outside the grid");
    // Row 2, column 1 of a grid four columns wide is cell 2 * 4 + 1 = 9.
    return _cells[static_cast<size_t>(row) * _columns + column];
}

void IntGrid::Set(int row, int column, int value) {
    if (!Contains(row, column))
        throw std::out_of_range("IntGrid: [" + std::to_string(row) + ", " + std::to_string(column) + "] is outside the grid");
    _cells[static_cast<size_t>(row) * _columns + column] = value;
}

}  // namespace parlor
