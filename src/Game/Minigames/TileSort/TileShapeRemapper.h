#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Minigames/TileSort/TileData.h"
#include "Game/Minigames/TileSort/TileShape.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

// Gives a level without Random tiles other icons for an attempt: each of the level's shapes maps
// to a different icon drawn from the pool, so the board keeps its structure and every triple
// stays whole.
class TileShapeRemapper {
public:
    // The pool keeps each icon once, in its first place: a repeated icon would otherwise map two
    // of the level's shapes onto one. Random in the pool is dropped. Without a generator one is
    // seeded from the engine's shared generator.
    explicit TileShapeRemapper(std::vector<TileShape> pool, std::shared_ptr<SeededRandom> random = nullptr);

    // A remapper with an empty pool: Remap changes nothing.
    static TileShapeRemapper& Disabled();

    bool ShouldRemap() const { return !_pool.empty(); }
    const std::vector<TileShape>& Pool() const { return _pool; }

    // The tiles with every shape but Random replaced through a fresh map; the same array when
    // there is nothing to map or the pool is smaller than the level's shapes (logged).
    std::vector<TileData> Remap(const std::vector<TileData>& tiles);

    // The level's shapes and their replacements as the last Remap applied them; empty when it
    // changed nothing.
    const std::vector<std::pair<TileShape, TileShape>>& LastAppliedMap() const { return _lastAppliedMap; }

private:
    std::vector<TileShape> _pool;
    std::shared_ptr<SeededRandom> _random;
    std::vector<std::pair<TileShape, TileShape>> _lastAppliedMap;
};

}  // namespace parlor::tilesort
