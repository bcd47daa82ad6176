#pragma once

#include <cstdint>
#include <string>

#include "Game/Core/MiniGameType.h"

namespace parlor {

// The level being played or last played, as every typed record's metadata names it. The default
// is no level: inactive, every number zero.
struct LevelContext {
    bool IsActive = false;
    MiniGameType Gameplay = MiniGameType::TableSort;
    // The level's GUID as 36-character text, and its layout parent's (empty without one).
    std::string LevelId;
    std::string LevelLayoutId;
    std::int32_t LevelGameplayNumber = 0;
    std::int32_t LevelSequenceNumber = 0;
    std::string LevelSequenceName;
    std::int32_t LevelGlobalNumber = 0;
    std::int32_t LevelSessionNumber = 0;
    std::int32_t LevelAttemptNumber = 0;
};

}  // namespace parlor
