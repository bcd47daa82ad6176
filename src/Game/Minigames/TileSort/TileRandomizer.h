#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Game/Minigames/TileSort/ISeedGenerator.h"
#include "Game/Minigames/TileSort/TileData.h"
#include "Game/Minigames/TileSort/TileShape.h"
#include "Utilities/Guid.h"

namespace parlor::tilesort {

// Fills a level's Random tiles: first every shape the level leaves short of a multiple of three
// is completed, then the rest go to the allowed shapes in whole triples, handed out tile by tile
// with a weighting that favours shapes placed less so far. Seeded, so one seed fills alike.
class TileRandomizer {
public:
    static constexpr float LuckBias = 0.5f;
    static constexpr int MatchCount = 3;

    // Throws std::invalid_argument naming "seedGenerator" for none.
    explicit TileRandomizer(std::shared_ptr<ISeedGenerator> seedGenerator);
    // Seeded from the clock (TimestampSeedGenerator).
    TileRandomizer();

    // `tiles` in the grid's order with every Random tile given a shape; the same array when none
    // is Random (the seed is then not drawn). `randomShapes` empty: every icon. Throws
    // std::logic_error when the Random tiles cannot complete the other shapes or leave a rest
    // that is not whole triples.
    std::vector<TileData> ReplaceRandomTiles(const std::vector<TileData>& tiles, const std::vector<TileShape>& randomShapes,
                                             const Guid& levelId);

    // The seed of the last fill; none before one.
    std::optional<std::int32_t> LastGeneratedSeed() const { return _lastGeneratedSeed; }

private:
    std::shared_ptr<ISeedGenerator> _seedGenerator;
    std::optional<std::int32_t> _lastGeneratedSeed;
};

}  // namespace parlor::tilesort
