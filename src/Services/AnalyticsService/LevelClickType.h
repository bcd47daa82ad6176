#pragma once

#include <cstdint>

namespace parlor {

// What a tap on a board item did: picked it up, put it back, or tried a move with it.
enum class LevelClickType : std::int32_t {
    Selection = 0,
    Deselection = 1,
    Move = 2,
};

}  // namespace parlor
