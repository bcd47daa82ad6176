#pragma once

#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"

namespace parlor::closetsort {

// The difficulty measure of a closet-sort board as the player gets it:
//   5 per item kind + 3 per triple to clear + 4 per box + 6 per curtained shelf + 5 per glass
//   shelf + 4 per shelf stacked on another (the tallest stack counts) - 3 per empty cell on an
//   ordinary shelf - 2 per pair of equal items already side by side.
// More kinds and triples mean more to sort; boxes and curtained shelves hide what comes down;
// glass shelves show it but hold it out of reach; a taller stack means longer cascades to plan.
// Empty cells are room to move, and a pair in place is a run two thirds made.
struct ClosetSortDifficulty {
    int Kinds = 0;
    int Triples = 0;
    int Boxes = 0;
    int HiddenShelves = 0;
    int LockedShelves = 0;
    int StackHeight = 0;
    int EmptyCells = 0;
    int Pairs = 0;

    int Score() const;
    static ClosetSortDifficulty Of(const ClosetSortLevelModel& board);
};

}  // namespace parlor::closetsort
