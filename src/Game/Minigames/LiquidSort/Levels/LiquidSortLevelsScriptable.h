/*
 * Ties the shared level catalogue to liquid sort's asset and record types and reports the matching
 * game type.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelsBaseScriptable.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelScriptable.h"

namespace parlor::liquidsort {

// Liquid sort's catalogue of level assets.
class LiquidSortLevelsScriptable final : public MiniGameLevelsBaseScriptable<LiquidSortLevelScriptable, LiquidSortLevelData> {
public:
    // Only the list is moved; the level assets stay shared with whoever else holds their pointers.
    explicit LiquidSortLevelsScriptable(std::vector<std::shared_ptr<LiquidSortLevelScriptable>> levels)
        : MiniGameLevelsBaseScriptable(std::move(levels)) {}

    MiniGameType GameType() const override { return MiniGameType::LiquidSort; }
};

}  // namespace parlor::liquidsort
