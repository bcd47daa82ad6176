#pragma once

#include <string>
#include <vector>

namespace parlor::tilesort {

class TileSortLevelData;

// Why a tile-sort level cannot be played: a record no board can show (a tile off the board, an
// unknown type or icon, a layer no view stacks), one the rules refuse, or a board that starts
// solved. The level reader refuses such a file and the level tool shows the reasons.
struct TileSortLevelValidator {
    // Tiles stand on layers 0 to MaxLayer; a layer holds at most one tile per 2 x 2 cells.
    static constexpr int MaxLayer = 9;
    static constexpr int MaxTiles = 7 * 8 * (MaxLayer + 1);

    // Empty when the level can be played.
    static std::vector<std::string> Validate(const TileSortLevelData& level);
    // Throws std::invalid_argument "The level cannot be played: ..." with the reasons.
    static void ThrowIfInvalid(const TileSortLevelData& level);
};

}  // namespace parlor::tilesort
