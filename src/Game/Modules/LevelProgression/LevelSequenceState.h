#pragma once

#include <cstdint>

namespace parlor {

// Where a mini-game stands on the way to being playable. Saved as its number.
enum class LevelSequenceState : std::int32_t {
    Locked = 0,
    Unlocking = 1,
    Unlocked = 2,
};

}  // namespace parlor
