#pragma once

namespace parlor {
class LevelTypeMap;
}

namespace parlor::closetsort {

class ClosetSortLevelData;

// Reads closet-sort level files and refuses those whose board cannot be set up or won.
struct ClosetSortLevelReader {
    // Throws std::invalid_argument with ClosetSortLevelValidator's reasons for a level that
    // cannot be played.
    static void ThrowIfInvalid(const ClosetSortLevelData& level);
    static void Register(LevelTypeMap& levelTypes);
};

}  // namespace parlor::closetsort
