#pragma once

#include "Game/Minigames/TableSort/Models/TableSortLevel.h"

namespace parlor::tablesort {

// The difficulty measure of a table-sort board as the player gets it:
//   1 per muffin (board, boxes and dispensers) + 6 per colour + 2 per layer of depth
//   + 3 per mystery box + 5 per dispenser.
// Muffins are taps to plan; each colour is one more kind that can clog the panel of seven; depth
// is how many rounds of taps it takes to dig the board out (each round taking every muffin with a
// way out, dispensers left aside), so how far ahead the player cannot yet reach; boxes hide what
// comes out, and a dispenser puts muffins back where one just left.
struct TableSortDifficulty {
    int Muffins = 0;
    int Colors = 0;
    int Depth = 0;
    int Boxes = 0;
    int Dispensers = 0;

    int Score() const;
    static TableSortDifficulty Of(const TableSortLevel& level);
};

}  // namespace parlor::tablesort
