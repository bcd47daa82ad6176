/*
 * Turns Random tiles into real shapes in two stages: it first works out a pool saying how many
 * tiles each shape still gets, then draws from that pool tile by tile. Both stages depend on
 * order, the pool's and the tiles', so the same seed gives the same fill only for the same input
 * order. The level checks come before the seed is drawn, so a level they refuse leaves the last
 * seed as it was.
 */
#include "Game/Minigames/TileSort/TileRandomizer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Game/Minigames/TileSort/TimestampSeedGenerator.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

namespace {

// Insertion-ordered shape -> count: the fill's results depend on that order.
using ShapeCountList = std::vector<std::pair<TileShape, int>>;

// Finds the shape's count, appending a zero entry at the end for a new shape. The reference points
// into the vector and a later append may invalidate it, so use it at once.
int& CountFor(ShapeCountList& counts, TileShape shape) {
    const auto it = std::ranges::find(counts, shape, &ShapeCountList::value_type::first);
    if (it != counts.end()) return it->second;
    return counts.emplace_back(shape, 0).second;
}

}  // namespace

TileRandomizer::TileRandomizer(std::shared_ptr<ISeedGenerator> seedGenerator) : _seedGenerator(std::move(seedGenerator)) {
    if (!_seedGenerator) throw std::invalid_argument("seedGenerator");
}

TileRandomizer::TileRandomizer() : TileRandomizer(std::make_shared<TimestampSeedGenerator>()) {}

std::vector<TileData> TileRandomizer::ReplaceRandomTiles(const std::vector<TileData>& tiles, const std::vector<TileShape>& randomShapes,
                                                         const Guid& levelId) {
    int randomCount = 0;
    ShapeCountList existing;
    for (const TileData& tile : tiles) {
        if (tile.Shape == TileShape::Random) ++randomCount;
        else ++CountFor(existing, tile.Shape);
    }
    if (randomCount == 0) return tiles;

    ShapeCountList pool;
    int totalNeed = 0;
    for (const auto& [shape, count] : existing) {
        // Four tiles of one shape leave a remainder of 1, so the pool must supply 3 - 1 = 2 more.
        const int remainder = count % MatchCount;
        if (remainder == 0) continue;
        pool.emplace_back(shape, MatchCount - remainder);
        totalNeed += MatchCount - remainder;
    }
    if (randomCount < totalNeed)
        throw std::logic_error(fmt::format("Insufficient random tiles ({}) to complete existing shapes (need {})", randomCount, totalNeed));
    const int rest = randomCount - totalNeed;
    if (rest % MatchCount != 0)
        throw std::logic_error(fmt::format(
            "After completing existing shapes, remaining random tiles ({}) must be divisible by {} for match-{} gameplay", rest,
            MatchCount, MatchCount));

    const std::int32_t seed = _seedGenerator->GenerateSeed(levelId);
    _lastGeneratedSeed = seed;
    SeededRandom random(seed);

    std::vector<TileShape> allowed = randomShapes;
    if (allowed.empty())
        for (int i = 0; i < TileIconCount; ++i) allowed.push_back(static_cast<TileShape>(i));
    if (rest > 0) {
        const int triples = rest / MatchCount;
        const int shapes = static_cast<int>(allowed.size());
        // Whole triples are spread evenly and the first shapes take the surplus: 5 triples over 3
        // shapes give 6, 6 and 3 tiles. The amount is added to whatever the shape already needs
        // for completion. With fewer triples than shapes, the later ones may enter the pool with 0
        // and are then skipped by the draw.
        for (int i = 0; i < shapes; ++i)
            CountFor(pool, allowed[static_cast<std::size_t>(i)]) += MatchCount * (triples / shapes + (i < triples % shapes ? 1 : 0));
    }
    // Runs parallel to the pool by index, so no pool entry may be added, removed or moved from
    // here on.
    ShapeCountList placed;
    for (const auto& entry : pool) placed.emplace_back(entry.first, 0);

    std::vector<TileData> filled;
    filled.reserve(tiles.size());
    std::vector<float> weights;
    for (const TileData& tile : tiles) {
        if (tile.Shape != TileShape::Random) {
            filled.push_back(tile);
            continue;
        }
        const auto available = std::ranges::count_if(pool, [](const auto& entry) { return entry.second > 0; });
        // The pool's counts add up to the number of Random tiles and each such tile takes one, so
        // this guards that balance.
        if (available == 0) throw std::logic_error("Ran out of shapes in the pool unexpectedly");
        weights.clear();
        float total = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (pool[i].second <= 0) continue;
            // With 4 shapes available, one already placed twice weighs 1 - 0.25 * 2 * 0.5 = 0.75
            // against 1 for an unplaced one. The floor of 0.01 keeps a shape drawable however
            // often it was placed.
            const float weight = std::max(0.01f, 1.0f - (1.0f / static_cast<float>(available)) * static_cast<float>(placed[i].second) * LuckBias);
            weights.push_back(weight);
            total += weight;
        }
        const float target = total * static_cast<float>(random.NextDouble());
        float sum = 0;
        std::size_t chosen = pool.size();
        std::size_t w = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (pool[i].second <= 0) continue;
            // The weights list has no slots for used-up shapes, so w advances only for entries
            // that pass the same skip as above.
            sum += weights[w++];
            chosen = i;  // rounding never leaves the draw past the last entry
            if (target <= sum) break;
        }
        TileData copy = tile;
        copy.Shape = pool[chosen].first;
        ++placed[chosen].second;
        --pool[chosen].second;
        filled.push_back(copy);
    }
    return filled;
}

}  // namespace parlor::tilesort
