#include "LiquidSortLevelRecipe.h"

#include <array>

namespace parlor::liquidsort {

namespace {

using Tutorial = LiquidSortLevelRecipe::Tutorial;
constexpr LevelDifficulty Normal = LevelDifficulty::Normal;
constexpr LevelDifficulty Hard = LevelDifficulty::Hard;
constexpr LevelDifficulty SuperHard = LevelDifficulty::SuperHard;

// Colours grow first, then hidden units arrive (level 7), veils (level 11) and frozen bottles
// (level 15), each after the one before, so that its one-time explanation shows on a level where
// it is the only new thing. From level 14 every level ending in 4 is hard and every one
// ending in 9 super hard, as the game's difficulty rule says.
constexpr std::array Recipes{
    //                    colours empty hidden veiled frozen
    LiquidSortLevelRecipe{2, 1, 0, 0, 0, Normal, Tutorial::FirstMove},
    LiquidSortLevelRecipe{3, 2, 0, 0, 0, Normal, Tutorial::PossibleTargets},
    LiquidSortLevelRecipe{3, 2, 0, 0, 0},
    LiquidSortLevelRecipe{4, 2, 0, 0, 0},
    LiquidSortLevelRecipe{4, 2, 0, 0, 0},
    LiquidSortLevelRecipe{5, 2, 0, 0, 0},
    LiquidSortLevelRecipe{5, 2, 2, 0, 0},
    LiquidSortLevelRecipe{5, 2, 3, 0, 0},
    LiquidSortLevelRecipe{6, 2, 3, 0, 0},
    LiquidSortLevelRecipe{6, 2, 4, 0, 0},
    LiquidSortLevelRecipe{6, 2, 0, 1, 0},
    LiquidSortLevelRecipe{6, 2, 2, 1, 0},
    LiquidSortLevelRecipe{7, 2, 3, 1, 0},
    LiquidSortLevelRecipe{7, 2, 5, 2, 0, Hard},
    LiquidSortLevelRecipe{7, 2, 4, 1, 1},
    LiquidSortLevelRecipe{7, 2, 5, 1, 1},
    LiquidSortLevelRecipe{8, 2, 3, 1, 1},
    LiquidSortLevelRecipe{8, 2, 4, 1, 1},
    LiquidSortLevelRecipe{8, 2, 6, 2, 1, SuperHard},
    LiquidSortLevelRecipe{8, 2, 4, 1, 1},
    LiquidSortLevelRecipe{9, 2, 4, 1, 1},
    LiquidSortLevelRecipe{9, 2, 5, 1, 1},
    LiquidSortLevelRecipe{9, 2, 5, 2, 1},
    LiquidSortLevelRecipe{9, 2, 7, 2, 2, Hard},
    LiquidSortLevelRecipe{10, 2, 5, 1, 1},
    LiquidSortLevelRecipe{10, 2, 6, 2, 1},
    LiquidSortLevelRecipe{10, 2, 6, 2, 2},
    LiquidSortLevelRecipe{10, 2, 7, 2, 2},
    LiquidSortLevelRecipe{10, 2, 8, 3, 2, SuperHard},
    LiquidSortLevelRecipe{11, 2, 6, 2, 1},
    LiquidSortLevelRecipe{11, 2, 7, 2, 1},
    LiquidSortLevelRecipe{11, 2, 7, 3, 1},
    LiquidSortLevelRecipe{11, 2, 8, 3, 1},
    LiquidSortLevelRecipe{11, 2, 10, 2, 2, Hard},
    LiquidSortLevelRecipe{12, 2, 7, 2, 1},
    LiquidSortLevelRecipe{12, 2, 8, 2, 1},
    LiquidSortLevelRecipe{12, 2, 9, 2, 1},
    LiquidSortLevelRecipe{12, 2, 10, 2, 2},
    LiquidSortLevelRecipe{12, 2, 12, 2, 2, SuperHard},
    LiquidSortLevelRecipe{12, 2, 10, 2, 2},
};

}  // namespace

std::span<const LiquidSortLevelRecipe> LiquidSortLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::liquidsort
