#pragma once

#include <initializer_list>
#include <vector>

namespace parlor {

// A rectangular grid of integers indexed [row, column].
class IntGrid {
public:
    IntGrid() = default;
    IntGrid(int rows, int columns, int value = 0);
    // One list per row; rows of different lengths throw std::invalid_argument.
    IntGrid(std::initializer_list<std::initializer_list<int>> rows);

    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    bool Contains(int row, int column) const { return row >= 0 && row < _rows && column >= 0 && column < _columns; }
    // Throws std::out_of_range outside the grid.
    int At(int row, int column) const;
    void Set(int row, int column, int value);

private:
    int _rows = 0;
    int _columns = 0;
    std::vector<int> _cells;
};

}  // namespace parlor
