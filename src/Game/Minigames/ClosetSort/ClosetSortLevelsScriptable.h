/*
 * Ties the generic level catalogue to closet sort's asset and record types, leaving the list of
 * levels to the base class and adding only the game type.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelsBaseScriptable.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelScriptable.h"

namespace parlor::closetsort {

// Closet sort's catalogue of level assets.
class ClosetSortLevelsScriptable final : public MiniGameLevelsBaseScriptable<ClosetSortLevelScriptable, ClosetSortLevelData> {
public:
    // Taken by value and moved on, so a caller's copied list still shares the same level assets.
    explicit ClosetSortLevelsScriptable(std::vector<std::shared_ptr<ClosetSortLevelScriptable>> levels)
        : MiniGameLevelsBaseScriptable(std::move(levels)) {}

    MiniGameType GameType() const override { return MiniGameType::ClosetSort; }
};

}  // namespace parlor::closetsort
