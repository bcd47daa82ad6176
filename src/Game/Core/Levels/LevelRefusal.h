#pragma once

#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"

namespace parlor {

// How the level validators refuse a level file: one exception carrying every reason.
struct LevelRefusal {
    // A board that starts solved would win at once; one that starts lost has no way out.
    static constexpr const char* StartsSolvedMessage = "The board starts solved.";
    static constexpr const char* StartsLostMessage = "The board starts lost: no move can win it.";

    // "The file is a level of <found>, not of <expected>."
    static std::string OtherGameMessage(MiniGameType found, MiniGameType expected);
    // Throws std::invalid_argument "The level cannot be played: <reasons>" when there is one.
    static void ThrowIfAny(const std::vector<std::string>& reasons);
};

}  // namespace parlor
