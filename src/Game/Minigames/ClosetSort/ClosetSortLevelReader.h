#pragma once

namespace parlor {
class LevelTypeMap;
}

namespace parlor::closetsort {

class ClosetSortLevelData;

// Reads closet-sort level files and refuses those whose board cannot be set up.
struct ClosetSortLevelReader {
    // Throws std::invalid_argument with the reason when the shelves cannot form a board.
    static void ThrowIfInvalid(const ClosetSortLevelData& level);
    static void Register(LevelTypeMap& levelTypes);
};

}  // namespace parlor::closetsort
