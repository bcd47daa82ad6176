/*
 * Derives a level's seed from the current time and the level's id.
 */
#include "Game/Minigames/TileSort/TimestampSeedGenerator.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"

namespace parlor::tilesort {

std::int32_t TimestampSeedGenerator::GenerateSeed(const Guid& levelId) {
    const auto now = engine::Engine::Current().Clock().UtcNow();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Unsigned narrowing keeps the low 32 bits, which wrap after about 49.7 days; within one
    // millisecond a level gets the same seed.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(millis));
    const auto hash = static_cast<std::uint32_t>(levelId.Hash());
    return static_cast<std::int32_t>(low ^ hash);
}

}  // namespace parlor::tilesort
