#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"

namespace parlor::tilesort {

// What one level of the shipped sequence is made of. The generator turns a recipe and a seed
// into a layout of `Triples` × 3 Random tiles: `Piles` piles of `PileHeight` stacked tiles on the
// bottom row, the rest spread over `Layers` layers, each layer above standing on the one below;
// the game's seeded fill then gives them `Shapes` icons, drawn from the seed.
struct TileSortLevelRecipe {
    enum class Tutorial {
        None,
        // The hand shows the taps of a winning order up to the first triple cleared; the player
        // finds the rest.
        FirstTriple,
    };

    int Triples = 2;
    int Shapes = 2;
    int Layers = 1;
    int Piles = 0;
    int PileHeight = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const TileSortLevelRecipe> Sequence();
};

}  // namespace parlor::tilesort
