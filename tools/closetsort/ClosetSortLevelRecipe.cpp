#include "ClosetSortLevelRecipe.h"

#include <array>

namespace parlor::closetsort {

namespace {

using Tutorial = ClosetSortLevelRecipe::Tutorial;
constexpr LevelDifficulty Normal = LevelDifficulty::Normal;
constexpr LevelDifficulty Hard = LevelDifficulty::Hard;
constexpr LevelDifficulty SuperHard = LevelDifficulty::SuperHard;

// Shelves and kinds grow first, then curtained shelves arrive (level 8), boxes (level 11) and
// glass shelves (level 16), each first alone and on a small board, so the player meets one new
// thing at a time. Every fifth level from the tenth is a harder one.
constexpr std::array Recipes{
    //                    columns shelves kinds empty boxes curtained glass stack
    ClosetSortLevelRecipe{3, 3, 2, 3, 0, 0, 0, 1, Normal, Tutorial::FirstMove},
    ClosetSortLevelRecipe{3, 3, 2, 3, 0, 0, 0, 1},
    ClosetSortLevelRecipe{3, 4, 3, 3, 0, 0, 0, 2},
    ClosetSortLevelRecipe{3, 5, 3, 3, 0, 0, 0, 2},
    ClosetSortLevelRecipe{3, 5, 4, 3, 0, 0, 0, 2},
    ClosetSortLevelRecipe{3, 6, 4, 3, 0, 0, 0, 2},
    ClosetSortLevelRecipe{3, 6, 5, 3, 0, 0, 0, 3},
    ClosetSortLevelRecipe{3, 6, 4, 3, 0, 1, 0, 3},
    ClosetSortLevelRecipe{3, 7, 5, 3, 0, 1, 0, 3},
    ClosetSortLevelRecipe{3, 8, 5, 3, 0, 2, 0, 3, Hard},
    ClosetSortLevelRecipe{3, 7, 5, 3, 2, 0, 0, 3},
    ClosetSortLevelRecipe{3, 7, 5, 3, 2, 1, 0, 3},
    ClosetSortLevelRecipe{3, 8, 5, 3, 3, 1, 0, 3},
    ClosetSortLevelRecipe{3, 8, 6, 3, 3, 1, 0, 3},
    ClosetSortLevelRecipe{3, 9, 6, 3, 4, 2, 0, 4, Hard},
    ClosetSortLevelRecipe{3, 8, 6, 3, 2, 0, 1, 3},
    ClosetSortLevelRecipe{3, 8, 6, 3, 3, 1, 1, 3},
    ClosetSortLevelRecipe{3, 9, 6, 3, 3, 1, 1, 4},
    ClosetSortLevelRecipe{3, 9, 7, 3, 4, 1, 1, 4},
    ClosetSortLevelRecipe{3, 10, 7, 3, 5, 2, 1, 4, SuperHard},
    ClosetSortLevelRecipe{3, 9, 7, 3, 4, 1, 1, 4},
    ClosetSortLevelRecipe{3, 10, 7, 3, 4, 1, 1, 4},
    ClosetSortLevelRecipe{3, 10, 7, 3, 5, 2, 1, 4},
    ClosetSortLevelRecipe{3, 10, 8, 3, 5, 2, 1, 4},
    ClosetSortLevelRecipe{3, 11, 8, 3, 6, 2, 2, 4, Hard},
    ClosetSortLevelRecipe{3, 10, 8, 3, 5, 2, 1, 4},
    ClosetSortLevelRecipe{3, 11, 8, 3, 5, 2, 1, 4},
    ClosetSortLevelRecipe{3, 11, 8, 3, 6, 2, 2, 4},
    ClosetSortLevelRecipe{3, 12, 8, 3, 6, 2, 2, 4},
    ClosetSortLevelRecipe{3, 12, 8, 3, 7, 3, 2, 4, SuperHard},
    ClosetSortLevelRecipe{3, 11, 8, 3, 6, 2, 2, 4},
    ClosetSortLevelRecipe{3, 12, 8, 3, 6, 3, 2, 4},
    ClosetSortLevelRecipe{3, 12, 8, 3, 7, 3, 2, 4},
    ClosetSortLevelRecipe{3, 13, 8, 3, 7, 3, 2, 5},
    ClosetSortLevelRecipe{3, 13, 8, 3, 8, 3, 3, 5, Hard},
    ClosetSortLevelRecipe{3, 14, 8, 3, 8, 3, 3, 5},
};

}  // namespace

std::span<const ClosetSortLevelRecipe> ClosetSortLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::closetsort
