#pragma once

#include <utility>
#include <vector>

#include "Game/Minigames/TileSort/TileShape.h"

namespace parlor::tilesort {

struct Tile;

// How many tiles of each shape wait in the tray, in the order the shapes came. The tray keeps
// no slot order (that is the tray view's).
using TileShapeCounts = std::vector<std::pair<TileShape, int>>;

// The tray of seven: tapped tiles wait here by shape until three of one shape match and leave.
class TileTray {
public:
    static constexpr int DefaultTraySize = 7;

    // Refused (false) only when the tray already holds seven. A tile completing `matchCount` of
    // its shape takes the shape out (`isMatched`); so a seventh tile that completes a triple
    // leaves four, one that completes nothing fills the tray.
    bool TryAddTile(const Tile& tile, int matchCount, bool& isMatched);
    // False when no tile of the shape waits.
    bool TryRemoveTile(TileShape shape);

    const TileShapeCounts& GetShapeCounts() const { return _counts; }
    int GetTilesCount() const { return _count; }
    // 0 when the shape has no tile waiting.
    int CountOf(TileShape shape) const;
    bool IsFull() const { return _count == DefaultTraySize; }
    bool IsAlmostFull() const { return _count == DefaultTraySize - 2 || _count == DefaultTraySize - 1; }
    void Clear();

private:
    TileShapeCounts _counts;
    int _count = 0;
};

}  // namespace parlor::tilesort
