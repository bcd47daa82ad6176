#pragma once

namespace parlor {
class LevelTypeMap;
}

namespace parlor::tilesort {

class TileSortLevelData;

// Reads tile-sort level files and refuses those whose board cannot be built.
struct TileSortLevelReader {
    // Throws std::logic_error with the reasons for a level that cannot be played (the
    // validator's: a tile the board cannot show, counts not in triples, a board won at once).
    static void ThrowIfInvalid(const TileSortLevelData& level);
    static void Register(LevelTypeMap& levelTypes);
};

}  // namespace parlor::tilesort
