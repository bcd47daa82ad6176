#pragma once

#include <cstdint>
#include <vector>

#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

struct Tile;

// The picking strategies' uniform draw.
struct TilePick {
    // Null for an empty list.
    static Tile* Uniform(const std::vector<Tile*>& tiles, SeededRandom& random) {
        if (tiles.empty()) return nullptr;
        return tiles[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(tiles.size())))];
    }
};

}  // namespace parlor::tilesort
