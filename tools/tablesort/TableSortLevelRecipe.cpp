#include "TableSortLevelRecipe.h"

#include <array>

namespace parlor::tablesort {

namespace {

using Tutorial = TableSortLevelRecipe::Tutorial;
constexpr LevelDifficulty Normal = LevelDifficulty::Normal;
constexpr LevelDifficulty Hard = LevelDifficulty::Hard;
constexpr LevelDifficulty SuperHard = LevelDifficulty::SuperHard;

// Muffins, colours and the board's depth grow first; mystery boxes arrive on level 7 and
// dispensers on level 11, each first without the other, so each one-time explanation shows on a
// level where it is the only new thing; from level 13 they come together. Every fifth level from
// the tenth is a harder one (super hard every tenth from the twentieth).
constexpr std::array Recipes{
    //                  w  h  colours triples walls boxes dispensers queued
    TableSortLevelRecipe{3, 3, 3, 3, 0, 0, 0, 0, Normal, Tutorial::FirstMove},
    TableSortLevelRecipe{3, 4, 3, 4, 0, 0, 0, 0},
    TableSortLevelRecipe{4, 4, 3, 5, 1, 0, 0, 0},
    TableSortLevelRecipe{4, 5, 4, 6, 1, 0, 0, 0},
    TableSortLevelRecipe{5, 5, 4, 7, 3, 0, 0, 0},
    TableSortLevelRecipe{5, 5, 5, 8, 1, 0, 0, 0},
    TableSortLevelRecipe{5, 6, 4, 8, 4, 3, 0, 0},
    TableSortLevelRecipe{5, 6, 5, 9, 3, 4, 0, 0},
    TableSortLevelRecipe{6, 6, 5, 10, 4, 4, 0, 0},
    TableSortLevelRecipe{6, 6, 6, 11, 2, 5, 0, 0, Hard},
    TableSortLevelRecipe{6, 6, 6, 11, 4, 0, 2, 3},
    TableSortLevelRecipe{6, 7, 6, 12, 5, 0, 2, 3},
    TableSortLevelRecipe{6, 7, 6, 12, 4, 3, 2, 3},
    TableSortLevelRecipe{6, 7, 6, 13, 3, 4, 2, 3},
    TableSortLevelRecipe{7, 7, 7, 15, 4, 5, 2, 3, Hard},
    TableSortLevelRecipe{6, 7, 7, 13, 3, 4, 2, 3},
    TableSortLevelRecipe{7, 7, 7, 14, 5, 4, 2, 3},
    TableSortLevelRecipe{7, 7, 7, 15, 4, 5, 3, 3},
    TableSortLevelRecipe{7, 8, 7, 16, 8, 5, 3, 3},
    TableSortLevelRecipe{7, 8, 7, 17, 6, 6, 3, 3, SuperHard},
    TableSortLevelRecipe{7, 8, 7, 16, 6, 6, 3, 3},
    TableSortLevelRecipe{7, 8, 7, 17, 6, 6, 3, 3},
    TableSortLevelRecipe{7, 8, 7, 17, 8, 7, 3, 4},
    TableSortLevelRecipe{7, 9, 7, 18, 12, 7, 3, 4},
    TableSortLevelRecipe{7, 9, 7, 20, 10, 8, 4, 3, Hard},
    TableSortLevelRecipe{7, 9, 7, 19, 10, 7, 3, 4},
    TableSortLevelRecipe{7, 9, 7, 19, 9, 8, 4, 3},
    TableSortLevelRecipe{7, 9, 7, 20, 9, 8, 4, 3},
    TableSortLevelRecipe{7, 10, 7, 21, 12, 9, 4, 3},
    TableSortLevelRecipe{7, 10, 7, 22, 10, 10, 4, 4, SuperHard},
    TableSortLevelRecipe{7, 10, 7, 21, 11, 9, 4, 4},
    TableSortLevelRecipe{7, 10, 7, 22, 11, 10, 4, 4},
};

}  // namespace

std::span<const TableSortLevelRecipe> TableSortLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::tablesort
