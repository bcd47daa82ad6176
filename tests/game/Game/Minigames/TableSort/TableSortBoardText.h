#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

namespace parlor::tablesort::boardtext {

// A colour by its letter: o orange, b brown, g green, u blue, p purple, r red, y yellow.
inline ItemColor ColorOf(char letter) {
    switch (letter) {
        case 'o': return ItemColor::Orange;
        case 'b': return ItemColor::Brown;
        case 'g': return ItemColor::Green;
        case 'u': return ItemColor::Blue;
        case 'p': return ItemColor::Purple;
        case 'r': return ItemColor::Red;
        case 'y': return ItemColor::Yellow;
    }
    throw std::invalid_argument(std::string("no colour '") + letter + "'");
}

inline ItemDataDto Kind(char letter) { return {ItemType::Cupcake, ColorOf(letter)}; }

// A board from its rows, top (row 0) first; the last row is the exit row. A cell: '.' Empty,
// '#' Ground, ' ' no cell, a colour letter a muffin, its capital a mystery box, 'v' '>' '<' '^'
// a dispenser filling the cell below, right, left or above. `queues` gives the dispensers'
// muffins as colour letters, dispensers in reading order.
inline TableSortLevelData Level(const std::vector<std::string>& rows, const std::vector<std::string>& queues = {}) {
    TableSortLevelData level;
    level.Height = static_cast<int>(rows.size());
    std::size_t queue = 0;
    for (int y = 0; y < level.Height; ++y) {
        const std::string& row = rows[static_cast<std::size_t>(y)];
        level.Width = std::max(level.Width, static_cast<int>(row.size()));
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            if (c == ' ') continue;
            LevelCellDataDto cell{x, y, BoardElementType::Empty, std::nullopt, std::nullopt};
            if (c == '#') {
                cell.Type = BoardElementType::Ground;
            } else if (c == 'v' || c == '>' || c == '<' || c == '^') {
                cell.Type = BoardElementType::Spawner;
                const int dx = c == '>' ? 1 : c == '<' ? -1 : 0;
                const int dy = c == 'v' ? 1 : c == '^' ? -1 : 0;
                SpawnerDataDto spawner{x + dx, y + dy, std::vector<ElementDataDto>{}};
                for (const char k : queue < queues.size() ? queues[queue] : std::string())
                    spawner.Items->push_back({BoardElementType::Item, Kind(k)});
                ++queue;
                cell.SpawnerData = spawner;
            } else if (c != '.') {
                const bool box = c >= 'A' && c <= 'Z';
                cell.Type = box ? BoardElementType::HiddenItem : BoardElementType::Item;
                cell.ItemData = Kind(box ? static_cast<char>(c - 'A' + 'a') : c);
            }
            level.Cells.push_back(cell);
        }
    }
    return level;
}

inline TableSortLevel Model(const std::vector<std::string>& rows, const std::vector<std::string>& queues = {}) {
    const TableSortLevelData level = Level(rows, queues);
    return TableSortLevel(level.Width, level.Height, level.FrameId, level.Cells);
}

}  // namespace parlor::tablesort::boardtext
