#pragma once

#include <cstdint>

#include "Game/Minigames/TileSort/ISeedGenerator.h"

namespace parlor::tilesort {

// Always the seed it was made with: the game passes the level's seed, so a level fills alike on
// every launch.
class ConstantSeedGenerator final : public ISeedGenerator {
public:
    explicit ConstantSeedGenerator(std::int32_t seed) : _seed(seed) {}
    std::int32_t GenerateSeed(const Guid&) override { return _seed; }

private:
    std::int32_t _seed;
};

}  // namespace parlor::tilesort
