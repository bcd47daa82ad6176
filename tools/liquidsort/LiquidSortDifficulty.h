#pragma once

#include "LiquidSortBoard.h"

namespace parlor::liquidsort {

// The difficulty measure of a liquid-sort board as the player gets it (after its seeded set-up):
//   10 per colour + 2 per break + 4 per hidden unit + 12 per veiled bottle + 8 per frozen bottle
//   - 10 per empty bottle beyond the first.
// A break is two units lying directly on each other in different colours: how mixed the board is.
// Colours are bottles to sort; hidden units and veils hide what a pour leads to; a frozen bottle
// holds its units until a row neighbour is completed; every extra empty bottle gives room.
struct LiquidSortDifficulty {
    int Colors = 0;
    int Breaks = 0;
    int HiddenUnits = 0;
    int VeiledBottles = 0;
    int FrozenBottles = 0;
    int EmptyBottles = 0;

    int Score() const;
    static LiquidSortDifficulty Of(const LiquidSortBoard& board);
};

}  // namespace parlor::liquidsort
