/*
 * Turns short strings into shelves and boards back into strings, so that tests can state and
 * compare whole levels at a glance. Cell and Text are inverse for the characters of the notation,
 * and Shelf and Rows apply them to whole shelves. The PrintTo overloads give googletest readable
 * output for the step records.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/ShelfDto.h"

namespace parlor::closetsort::boardtext {

// Shelves written as text, one character a cell: '.' empty, '1'..'8' an item, 'a'..'h' a box
// holding item 1..8.
inline ShelfElement Cell(char c) {
    // Ids start at 0 while the digits start at 1, so '4' is the item with id 3 and 'd' is a box
    // holding that same item.
    if (c >= '1' && c <= '8') return ShelfElement::Item(static_cast<GameItem>(c - '1'));
    if (c >= 'a' && c <= 'h') return ShelfElement::Hidden(static_cast<GameItem>(c - 'a'));
    // Any other character also becomes an empty cell, so a typing slip such as '9' passes
    // silently.
    return ShelfElement::Empty();
}

inline char Text(const ShelfElement& cell) {
    const int id = static_cast<int>(cell.Data.Id);
    switch (cell.Type) {
        case ShelfElementType::Item: return static_cast<char>('1' + id);
        case ShelfElementType::HiddenItem: return static_cast<char>('a' + id);
        default: return '.';
    }
}

// The string's length sets the number of cells, so trailing dots matter: "1.." has three cells,
// "1" has one.
inline ShelfDto Shelf(int x, int y, const std::string& cells, ShelfType type = ShelfType::Normal) {
    ShelfDto shelf{x, y, type, {}};
    for (const char c : cells) shelf.Items.push_back(Cell(c));
    return shelf;
}

inline std::string Text(const std::vector<ShelfElement>& cells) {
    std::string text;
    for (const auto& cell : cells) text += Text(cell);
    return text;
}

// Each shelf's cells, in level order.
inline std::vector<std::string> Rows(const ClosetSortLevelModel& board) {
    std::vector<std::string> rows;
    for (const auto& shelf : board.Shelves()) rows.push_back(Text(shelf.Items()));
    return rows;
}

}  // namespace parlor::closetsort::boardtext

namespace parlor::closetsort {

// Readable failure messages for the step records.
inline void PrintTo(const CellData& cell, std::ostream* os) {
    *os << "(" << cell.Shelf.x << "," << cell.Shelf.y << ")#" << cell.Index;
}
// Prints for instance (0,0)#1->(0,1)#1. Googletest finds these overloads by argument-dependent
// lookup, so they have to stay in the namespace of the types they print.
inline void PrintTo(const FromToData& fall, std::ostream* os) {
    PrintTo(fall.From, os);
    *os << "->";
    PrintTo(fall.To, os);
}
inline void PrintTo(const MoveData& step, std::ostream* os) {
    const auto list = [os](const char* name, const auto& cells) {
        // A list that is not set prints nothing, while one that is set but empty prints its name
        // with empty brackets, so the two can be told apart.
        if (!cells) return;
        *os << name << "[";
        for (const auto& cell : *cells) {
            PrintTo(cell, os);
            *os << " ";
        }
        *os << "] ";
    };
    list("clear", step.ShelvesToClear);
    list("fall", step.FallenItems);
    list("reveal", step.RevealedItems);
}

}  // namespace parlor::closetsort
