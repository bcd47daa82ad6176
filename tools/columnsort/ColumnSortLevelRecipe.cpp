#include "ColumnSortLevelRecipe.h"

#include <array>

namespace parlor::columnsort {

namespace {

using Tutorial = ColumnSortLevelRecipe::Tutorial;
constexpr LevelDifficulty Normal = LevelDifficulty::Normal;
constexpr LevelDifficulty Hard = LevelDifficulty::Hard;
constexpr LevelDifficulty SuperHard = LevelDifficulty::SuperHard;

// Colours grow first, then hidden pieces arrive (level 7), veils (level 11) and frozen rods
// (level 16), each first alone and on a small board, so that its one-time explanation shows on
// a level where it is the only new thing. Every fifth level from the tenth is a harder one.
constexpr std::array Recipes{
    //                   colours empty hidden veiled frozen
    ColumnSortLevelRecipe{2, 1, 0, 0, 0, Normal, Tutorial::FirstMove},
    ColumnSortLevelRecipe{3, 2, 0, 0, 0, Normal, Tutorial::PossibleRods},
    ColumnSortLevelRecipe{3, 2, 0, 0, 0},
    ColumnSortLevelRecipe{4, 2, 0, 0, 0},
    ColumnSortLevelRecipe{4, 2, 0, 0, 0},
    ColumnSortLevelRecipe{5, 2, 0, 0, 0},
    ColumnSortLevelRecipe{5, 2, 2, 0, 0},
    ColumnSortLevelRecipe{5, 2, 3, 0, 0},
    ColumnSortLevelRecipe{6, 2, 3, 0, 0},
    ColumnSortLevelRecipe{6, 2, 5, 0, 0, Hard},
    ColumnSortLevelRecipe{6, 2, 0, 1, 0},
    ColumnSortLevelRecipe{6, 2, 2, 1, 0},
    ColumnSortLevelRecipe{6, 2, 3, 1, 0},
    ColumnSortLevelRecipe{7, 2, 3, 1, 0},
    ColumnSortLevelRecipe{7, 2, 5, 2, 0, Hard},
    ColumnSortLevelRecipe{7, 2, 3, 1, 1},
    ColumnSortLevelRecipe{7, 2, 4, 1, 1},
    ColumnSortLevelRecipe{8, 2, 3, 1, 1},
    ColumnSortLevelRecipe{8, 2, 4, 1, 1},
    ColumnSortLevelRecipe{8, 2, 6, 2, 1, SuperHard},
    ColumnSortLevelRecipe{8, 2, 5, 1, 1},
    ColumnSortLevelRecipe{9, 2, 4, 1, 1},
    ColumnSortLevelRecipe{9, 2, 5, 1, 1},
    ColumnSortLevelRecipe{9, 2, 5, 2, 1},
    ColumnSortLevelRecipe{9, 2, 7, 2, 1, Hard},
    ColumnSortLevelRecipe{10, 2, 5, 1, 1},
    ColumnSortLevelRecipe{10, 2, 6, 2, 1},
    ColumnSortLevelRecipe{10, 2, 6, 2, 2},
    ColumnSortLevelRecipe{10, 2, 7, 2, 2},
    ColumnSortLevelRecipe{10, 2, 8, 3, 2, SuperHard},
    ColumnSortLevelRecipe{11, 2, 6, 2, 1},
    ColumnSortLevelRecipe{11, 2, 7, 2, 1},
    ColumnSortLevelRecipe{11, 2, 7, 3, 1},
    ColumnSortLevelRecipe{11, 2, 8, 3, 2},
    ColumnSortLevelRecipe{11, 2, 9, 3, 2, Hard},
    ColumnSortLevelRecipe{12, 2, 7, 2, 1},
    ColumnSortLevelRecipe{12, 2, 8, 3, 1},
    ColumnSortLevelRecipe{12, 2, 9, 3, 2},
    ColumnSortLevelRecipe{12, 2, 10, 3, 2},
    ColumnSortLevelRecipe{12, 2, 11, 4, 2, SuperHard},
};

}  // namespace

std::span<const ColumnSortLevelRecipe> ColumnSortLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::columnsort
