#pragma once

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

namespace parlor::columnsort {

// The difficulty measure of a column-sort board as the player gets it (after its seeded set-up):
//   10 per colour + 2 per break + 4 per hidden piece + 12 per veiled rod + 3 per frozen rod
//   - 10 per empty rod beyond the first.
// A break is two pieces lying directly on each other in different colours: how scrambled the
// board is. More colours mean more rods to sort, hidden pieces and veils hide what a move leads
// to, a frozen rod takes a place without giving room, and every extra empty rod eases it.
struct ColumnSortDifficulty {
    int Colors = 0;
    int Breaks = 0;
    int HiddenPieces = 0;
    int VeiledRods = 0;
    int FrozenRods = 0;
    int EmptyRods = 0;

    int Score() const;
    static ColumnSortDifficulty Of(const ColumnSortLevelModel& board);
};

}  // namespace parlor::columnsort
