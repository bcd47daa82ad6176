#include "ColumnSortExtLevelRecipe.h"

#include <array>

namespace parlor::columnsortext {

namespace {

using columnsort::ColumnSortLevelRecipe;
using Tutorial = ColumnSortLevelRecipe::Tutorial;
constexpr LevelDifficulty Normal = LevelDifficulty::Normal;
constexpr LevelDifficulty Hard = LevelDifficulty::Hard;
constexpr LevelDifficulty SuperHard = LevelDifficulty::SuperHard;

// Colours grow first, then hidden pieces arrive (level 7) and veils (level 11), each on a board
// as large as the level before, so that a level is never easier than the normal one before it
// and each one-time explanation shows on a level where it is the only new thing. Every fifth
// level from the tenth is a harder one.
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
    ColumnSortLevelRecipe{6, 2, 2, 1, 0},
    ColumnSortLevelRecipe{6, 2, 3, 1, 0},
    ColumnSortLevelRecipe{7, 2, 3, 1, 0},
    ColumnSortLevelRecipe{7, 2, 4, 1, 0},
    ColumnSortLevelRecipe{7, 2, 5, 2, 0, Hard},
    ColumnSortLevelRecipe{7, 2, 5, 1, 0},
    ColumnSortLevelRecipe{8, 2, 4, 1, 0},
    ColumnSortLevelRecipe{8, 2, 5, 1, 0},
    ColumnSortLevelRecipe{8, 2, 5, 2, 0},
    ColumnSortLevelRecipe{8, 2, 7, 2, 0, SuperHard},
    ColumnSortLevelRecipe{9, 2, 5, 1, 0},
    ColumnSortLevelRecipe{9, 2, 6, 2, 0},
    ColumnSortLevelRecipe{9, 2, 6, 2, 0},
    ColumnSortLevelRecipe{9, 2, 7, 2, 0},
    ColumnSortLevelRecipe{9, 2, 9, 3, 0, Hard},
    ColumnSortLevelRecipe{10, 2, 6, 2, 0},
    ColumnSortLevelRecipe{10, 2, 7, 2, 0},
    ColumnSortLevelRecipe{10, 2, 8, 2, 0},
    ColumnSortLevelRecipe{10, 2, 8, 3, 0},
    ColumnSortLevelRecipe{10, 2, 10, 3, 0, SuperHard},
    ColumnSortLevelRecipe{11, 2, 8, 2, 0},
    ColumnSortLevelRecipe{11, 2, 9, 3, 0},
};

}  // namespace

std::span<const ColumnSortLevelRecipe> ColumnSortExtLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::columnsortext
