#pragma once

namespace parlor::tablesort {

// Part of the authored records the level editor keeps; not read by the game.
struct CellItemData {
    int _itemId = 0;
    int _groupId = 0;
};

}  // namespace parlor::tablesort
