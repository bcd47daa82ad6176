#include "TileSortLevelRecipe.h"

#include <array>

namespace parlor::tilesort {

namespace {

using Tutorial = TileSortLevelRecipe::Tutorial;
constexpr LevelDifficulty Normal = LevelDifficulty::Normal;
constexpr LevelDifficulty Hard = LevelDifficulty::Hard;
constexpr LevelDifficulty SuperHard = LevelDifficulty::SuperHard;

// Tiles and shapes grow first, a second layer comes on level 2 and a third on level 6, the first
// pile on level 9, then all grow together. Every fifth level from the tenth is a harder one.
constexpr std::array Recipes{
    //                 triples shapes layers piles height
    TileSortLevelRecipe{2, 2, 1, 0, 0, Normal, Tutorial::FirstTriple},
    TileSortLevelRecipe{3, 2, 2, 0, 0, Normal, Tutorial::FirstTriple},
    TileSortLevelRecipe{4, 3, 2, 0, 0},
    TileSortLevelRecipe{5, 3, 2, 0, 0},
    TileSortLevelRecipe{6, 4, 2, 0, 0},
    TileSortLevelRecipe{6, 4, 3, 0, 0},
    TileSortLevelRecipe{7, 4, 3, 0, 0},
    TileSortLevelRecipe{8, 5, 3, 0, 0},
    TileSortLevelRecipe{8, 5, 3, 1, 3},
    TileSortLevelRecipe{9, 5, 3, 1, 3, Hard},
    TileSortLevelRecipe{9, 5, 3, 1, 3},
    TileSortLevelRecipe{10, 6, 3, 2, 3},
    TileSortLevelRecipe{11, 6, 3, 2, 3},
    TileSortLevelRecipe{12, 6, 3, 2, 3},
    TileSortLevelRecipe{13, 7, 4, 2, 3, Hard},
    TileSortLevelRecipe{12, 7, 4, 2, 3},
    TileSortLevelRecipe{13, 7, 4, 2, 3},
    TileSortLevelRecipe{14, 7, 4, 2, 4},
    TileSortLevelRecipe{14, 8, 4, 2, 4},
    TileSortLevelRecipe{16, 8, 4, 3, 4, SuperHard},
    TileSortLevelRecipe{15, 8, 4, 2, 4},
    TileSortLevelRecipe{16, 8, 4, 2, 4},
    TileSortLevelRecipe{16, 9, 4, 3, 4},
    TileSortLevelRecipe{17, 9, 5, 3, 4},
    TileSortLevelRecipe{18, 9, 5, 3, 4, Hard},
    TileSortLevelRecipe{17, 9, 5, 3, 4},
    TileSortLevelRecipe{18, 10, 5, 3, 4},
    TileSortLevelRecipe{19, 10, 5, 3, 4},
    TileSortLevelRecipe{19, 10, 5, 3, 5},
    TileSortLevelRecipe{21, 11, 5, 3, 5, SuperHard},
    TileSortLevelRecipe{20, 10, 5, 3, 5},
    TileSortLevelRecipe{20, 11, 5, 3, 5},
};

}  // namespace

std::span<const TileSortLevelRecipe> TileSortLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::tilesort
