#pragma once

#include <cstdint>

#include "Game/Minigames/TileSort/ISeedGenerator.h"

namespace parlor::tilesort {

// The engine clock's UTC milliseconds (low 32 bits) mixed with the level's GUID: a new fill on
// every call. The game itself never uses it; it serves grids built without a randomizer.
class TimestampSeedGenerator final : public ISeedGenerator {
public:
    std::int32_t GenerateSeed(const Guid& levelId) override;
};

}  // namespace parlor::tilesort
