#pragma once

#include <vector>

namespace parlor::tilesort {

struct Tile;

// Chooses, without randomness, which covered tile each tappable tile trades places with: a
// shape not already on top first, so the shuffle brings new shapes up; one board always gives
// the same pairs.
class TileSortShuffleSelector {
public:
    struct SwapPair {
        Tile* CollectibleTile = nullptr;
        Tile* ReplacementTile = nullptr;
    };

    // At most one pair per collectible tile; none when either list is empty.
    static std::vector<SwapPair> SelectReplacements(const std::vector<Tile*>& collectible, const std::vector<Tile*>& pool);
};

}  // namespace parlor::tilesort
