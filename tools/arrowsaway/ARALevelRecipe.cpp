/*
 * Holds the table of level recipes, one row per level in playing order. Values are matched to the
 * struct's fields by position, so reordering those fields changes what every row means: {9, 12,
 * 18, 2, 6, 120} is a 9 by 12 grid with 18 arrows of 2 to 6 cells and 120 seconds. Fields left off
 * the end keep their defaults: untimed, Normal and no tutorial.
 */
#include "ARALevelRecipe.h"

#include <array>

namespace parlor::arrowsaway {

namespace {

using D = LevelDifficulty;
using T = ARALevelRecipe::Tutorial;

// The grid grows past what one screen shows from level 8 on; every fifth level is harder, and
// a few later ones run against the clock.
constexpr std::array Recipes{
    ARALevelRecipe{4, 4, 3, 2, 3, 0, D::Normal, T::FirstTap},
    ARALevelRecipe{4, 5, 4, 2, 3},
    ARALevelRecipe{5, 5, 5, 2, 3},
    ARALevelRecipe{5, 6, 6, 2, 4},
    ARALevelRecipe{6, 6, 8, 2, 4, 0, D::Hard},
    ARALevelRecipe{6, 7, 8, 2, 4},
    ARALevelRecipe{6, 8, 9, 2, 4},
    ARALevelRecipe{7, 9, 11, 2, 5},
    ARALevelRecipe{7, 10, 12, 2, 5},
    ARALevelRecipe{8, 10, 15, 2, 5, 0, D::Hard},
    ARALevelRecipe{8, 11, 15, 2, 5},
    ARALevelRecipe{8, 12, 16, 2, 6},
    ARALevelRecipe{9, 12, 18, 2, 6, 120},
    ARALevelRecipe{9, 13, 19, 2, 6},
    ARALevelRecipe{10, 13, 23, 2, 6, 0, D::Hard},
    ARALevelRecipe{10, 14, 22, 2, 6},
    ARALevelRecipe{10, 15, 24, 2, 7},
    ARALevelRecipe{11, 15, 26, 2, 7, 150},
    ARALevelRecipe{11, 16, 27, 2, 7},
    ARALevelRecipe{12, 16, 32, 2, 7, 0, D::SuperHard},
    ARALevelRecipe{12, 17, 31, 2, 7},
    ARALevelRecipe{12, 18, 33, 2, 8},
    ARALevelRecipe{13, 18, 35, 2, 8, 180},
    ARALevelRecipe{13, 19, 36, 2, 8},
    ARALevelRecipe{14, 19, 42, 2, 8, 0, D::Hard},
    ARALevelRecipe{14, 20, 40, 2, 8},
    ARALevelRecipe{14, 21, 42, 2, 9},
    ARALevelRecipe{15, 21, 45, 2, 9, 240},
    ARALevelRecipe{15, 22, 47, 2, 9},
    ARALevelRecipe{16, 22, 54, 2, 9, 0, D::SuperHard},
};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it. Its size is also the
// tool's default level count.
std::span<const ARALevelRecipe> ARALevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::arrowsaway
