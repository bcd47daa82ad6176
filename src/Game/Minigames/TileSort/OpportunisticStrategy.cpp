/*
 * Scores each clickable tile, moves the best three to the front and draws one of those at random,
 * or returns null when there is nothing to click.
 */
#include "Game/Minigames/TileSort/OpportunisticStrategy.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/TileSort/TileGrid.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

Tile* OpportunisticStrategy::PickTile(const TileGrid& grid, const std::vector<Tile*>& clickableTiles, SeededRandom& random) const {
    if (clickableTiles.empty()) return nullptr;
    std::vector<std::pair<float, Tile*>> scored;
    for (Tile* tile : clickableTiles) {
        const int waiting = grid.Tray().CountOf(tile->Shape);
        const float base = waiting == 2 ? 10.0f : waiting == 1 ? 5.0f : 0.0f;
        // With one such tile in the tray, two covered tiles and a draw of 0.5 the score is 5 + 4 +
        // 1.5 = 10.5, which beats a pair in the tray that uncovers nothing and draws 0.1, at 10.3.
        scored.emplace_back(base + 2.0f * static_cast<float>(tile->Children.size()) + 3.0f * static_cast<float>(random.NextDouble()), tile);
    }
    // Selection of the best few to the front; the earlier one wins a tie.
    const std::size_t front = std::min<std::size_t>(3, scored.size());
    for (std::size_t place = 0; place < front; ++place) {
        std::size_t best = place;
        for (std::size_t i = place + 1; i < scored.size(); ++i)
            if (scored[i].first > scored[best].first) best = i;
        std::swap(scored[place], scored[best]);
    }
    return scored[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(front)))].second;
}

}  // namespace parlor::tilesort
