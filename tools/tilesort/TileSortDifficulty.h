#pragma once

#include "Game/Minigames/TileSort/TileGrid.h"

namespace parlor::tilesort {

// The difficulty measure of a tile-sort board as the player gets it (after the seeded fill):
//   2 per triple + 3 per shape + 6 per layer above the first + 2 per tile in a pile beyond its
//   top one + 1 per tile covered at the start.
// Triples are what there is to clear; more shapes mean fewer pairs to find and a tray that fills
// with strangers; layers and piles hide what lies below; covered tiles are the ones a tap cannot
// reach yet (what the layout drawn from the seed varies most).
struct TileSortDifficulty {
    int Triples = 0;
    int Shapes = 0;
    int Layers = 0;
    int PileTiles = 0;
    int Covered = 0;

    int Score() const;
    static TileSortDifficulty Of(const TileGrid& board);
};

}  // namespace parlor::tilesort
