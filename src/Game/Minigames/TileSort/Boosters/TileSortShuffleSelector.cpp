/*
 * Walks the tappable tiles in order and gives them covered partners from a list of candidate
 * shapes. Shapes absent from the top are listed first; when the list runs out it is refilled from
 * what the pool still holds, until nothing is left.
 */
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleSelector.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Game/Minigames/TileSort/Tile.h"

namespace parlor::tilesort {

std::vector<TileSortShuffleSelector::SwapPair> TileSortShuffleSelector::SelectReplacements(const std::vector<Tile*>& collectible,
                                                                                          const std::vector<Tile*>& pool) {
    std::vector<SwapPair> pairs;
    if (collectible.empty() || pool.empty()) return pairs;
    std::set<TileShape> topShapes;
    for (const Tile* tile : collectible) topShapes.insert(tile->Shape);

    // The pool's tiles by shape, shapes in the order they first appear.
    std::vector<std::pair<TileShape, std::vector<Tile*>>> byShape;
    for (Tile* tile : pool) {
        auto it = std::find_if(byShape.begin(), byShape.end(), [tile](const auto& entry) { return entry.first == tile->Shape; });
        if (it == byShape.end()) {
            byShape.push_back({tile->Shape, {tile}});
        } else {
            it->second.push_back(tile);
        }
    }
    std::vector<TileShape> candidates;
    for (const auto& [shape, tiles] : byShape)
        if (!topShapes.contains(shape)) candidates.push_back(shape);

    // Top tiles A, B, B over a pool of C, A: the A takes C, the refill offers only A to the first
    // B, and the second B goes without a partner.
    for (Tile* tile : collectible) {
        // Also reached on the first tile when every shape in the pool is on top already; the
        // refill no longer leaves those shapes out.
        if (candidates.empty()) {
            for (const auto& [shape, tiles] : byShape)
                if (!tiles.empty()) candidates.push_back(shape);
            if (candidates.empty()) break;
        }
        auto target = std::find_if(candidates.begin(), candidates.end(), [tile](TileShape s) { return s != tile->Shape; });
        // Only the tile's own shape is on offer, so it trades with one of its kind.
        if (target == candidates.end()) target = candidates.begin();
        const TileShape shape = *target;
        candidates.erase(target);
        auto entry = std::find_if(byShape.begin(), byShape.end(), [shape](const auto& e) { return e.first == shape; });
        // The group cannot be empty: a shape is listed only while it has tiles, and once per
        // round. The tile is removed, so no covered tile is used twice.
        Tile* replacement = entry->second.back();
        entry->second.pop_back();
        pairs.push_back({tile, replacement});
    }
    return pairs;
}

}  // namespace parlor::tilesort
