#pragma once

#include <cstdint>
#include <string>

namespace parlor {

// The highest rank among a game's mastery red dots; Game as written in the red-dot id.
struct MasteryRedDotGroup {
    std::string Game;
    std::int32_t HighestRankIndex = -1;

    friend bool operator==(const MasteryRedDotGroup&, const MasteryRedDotGroup&) = default;
};

}  // namespace parlor
