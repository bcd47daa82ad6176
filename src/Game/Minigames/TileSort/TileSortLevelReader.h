#pragma once

namespace parlor {
class LevelTypeMap;
}

namespace parlor::tilesort {

class TileSortLevelData;

// Reads tile-sort level files and refuses those whose board cannot be built.
struct TileSortLevelReader {
    // Throws std::logic_error with the grid's reason for a level whose tiles the rules refuse
    // (counts not in triples, a fill that cannot complete its shapes).
    static void ThrowIfInvalid(const TileSortLevelData& level);
    static void Register(LevelTypeMap& levelTypes);
};

}  // namespace parlor::tilesort
