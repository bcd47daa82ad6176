/*
 * Swaps a level's icons for others by drawing a one-to-one map from a pool and applying it to a
 * copy of the tiles. The constructor makes the pool free of repeats, which Remap relies on to keep
 * shapes distinct. Each Remap call advances the generator only if it really draws, and replaces
 * the stored map.
 */
#include "Game/Minigames/TileSort/TileShapeRemapper.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "Utilities/Logging/ELog.h"
#include "engine/core/Random.h"

namespace parlor::tilesort {

TileShapeRemapper::TileShapeRemapper(std::vector<TileShape> pool, std::shared_ptr<SeededRandom> random) : _random(std::move(random)) {
    for (const TileShape shape : pool)
        if (shape != TileShape::Random && std::ranges::find(_pool, shape) == _pool.end()) _pool.push_back(shape);
    if (!_random) _random = std::make_shared<SeededRandom>(engine::Random::Range(0, INT_MAX));
}

TileShapeRemapper& TileShapeRemapper::Disabled() {
    static TileShapeRemapper disabled({}, std::make_shared<SeededRandom>(0));
    return disabled;
}

std::vector<TileData> TileShapeRemapper::Remap(const std::vector<TileData>& tiles) {
    // Cleared before the early returns, so a call that changes nothing leaves no stale map behind.
    _lastAppliedMap.clear();
    if (tiles.empty() || !ShouldRemap()) return tiles;
    std::vector<TileShape> distinct;
    for (const TileData& tile : tiles)
        if (tile.Shape != TileShape::Random && std::ranges::find(distinct, tile.Shape) == distinct.end()) distinct.push_back(tile.Shape);
    if (distinct.empty()) return tiles;
    if (_pool.size() < distinct.size()) {
        ELog::LogError(fmt::format("[TileShapeRemapper] Pool size {} < level unique shapes {}. Skipping remap.", _pool.size(), distinct.size()));
        return tiles;
    }
    std::vector<TileShape> drawn = _pool;
    const auto size = static_cast<std::int32_t>(drawn.size());
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(distinct.size()); ++k) {
        // A partial shuffle: place k swaps with itself or a later place, so no icon is drawn
        // twice. With 5 icons and 2 shapes, the picks come from places 0 to 4, then 1 to 4. A
        // shape may draw itself.
        const std::int32_t j = k + _random->Next(size - k);
        std::swap(drawn[static_cast<std::size_t>(k)], drawn[static_cast<std::size_t>(j)]);
    }
    for (std::size_t k = 0; k < distinct.size(); ++k) _lastAppliedMap.emplace_back(distinct[k], drawn[k]);

    std::vector<TileData> remapped = tiles;
    for (TileData& tile : remapped) {
        if (tile.Shape == TileShape::Random) continue;
        // The lookup finds an entry because the map was built from these same tiles.
        tile.Shape = std::ranges::find(_lastAppliedMap, tile.Shape, &std::pair<TileShape, TileShape>::first)->second;
    }
    return remapped;
}

}  // namespace parlor::tilesort
