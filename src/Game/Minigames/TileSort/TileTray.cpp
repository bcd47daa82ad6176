/*
 * Counts waiting tiles by shape in a short list searched linearly, beside a running total that
 * each change keeps equal to the sum of the entries.
 */
#include "Game/Minigames/TileSort/TileTray.h"

#include <algorithm>

#include "Game/Minigames/TileSort/Tile.h"

namespace parlor::tilesort {

bool TileTray::TryAddTile(const Tile& tile, int matchCount, bool& isMatched) {
    isMatched = false;
    if (_count >= DefaultTraySize) return false;
    const auto it = std::ranges::find(_counts, tile.Shape, &TileShapeCounts::value_type::first);
    // A shape's first tile returns before the match test, so matchCount is expected to be at least
    // 2.
    if (it == _counts.end()) {
        _counts.emplace_back(tile.Shape, 1);
        ++_count;
        return true;
    }
    ++it->second;
    ++_count;
    if (it->second == matchCount) {
        _counts.erase(it);
        // With six waiting, two of them this shape, the third makes 7 and the match leaves 7 - 3 =
        // 4.
        _count -= matchCount;
        isMatched = true;
    }
    return true;
}

bool TileTray::TryRemoveTile(TileShape shape) {
    const auto it = std::ranges::find(_counts, shape, &TileShapeCounts::value_type::first);
    if (it == _counts.end() || it->second <= 0) return false;
    // Dropping the entry at its last tile keeps zero counts out of the list.
    if (it->second == 1) _counts.erase(it);
    else --it->second;
    --_count;
    return true;
}

int TileTray::CountOf(TileShape shape) const {
    const auto it = std::ranges::find(_counts, shape, &TileShapeCounts::value_type::first);
    return it == _counts.end() ? 0 : it->second;
}

void TileTray::Clear() {
    _counts.clear();
    _count = 0;
}

}  // namespace parlor::tilesort
