#pragma once

#include <cstdint>
#include <optional>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Mastery/MasteryProgressionEntry.h"

namespace parlor {

// One unlocked mini-game with the badge it holds now.
struct GameMasteryEntry {
    MiniGameType Game = MiniGameType::TableSort;
    // None when the game's ladder is missing or empty.
    std::optional<MasteryProgressionEntry> CurrentBadge;
    std::int32_t RankIndex = -1;
    std::int32_t LevelIndex = 0;
};

}  // namespace parlor
