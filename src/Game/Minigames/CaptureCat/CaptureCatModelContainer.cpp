/*
 * Answers the level's outcome questions afresh on each call from the board, the level data and the
 * clock, so no stored result can go stale.
 */
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"

#include <algorithm>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

const IMiniGameLevelData* CaptureCatModelContainer::LevelDataInterface() const { return LevelData.get(); }

// Missing level data counts as untimed, and an untimed level can never fail.
bool CaptureCatModelContainer::IsTimeBasedLevel() const { return LevelData && LevelData->TimeLimit > 0; }

bool CaptureCatModelContainer::IsLevelSolved() const {
    return !Board || std::ranges::all_of(Board->Blocks(), [](const auto& block) { return block->IsGone(); });
}

bool CaptureCatModelContainer::IsLevelSolvedAnimationWise() const {
    return !Board || std::ranges::all_of(Board->Blocks(), [](const auto& block) { return block->State() == CtcBlockState::Destroyed; });
}

// The solved check matters at zero time: a last block still BeingDestroyed already counts as gone,
// so the level isn't lost.
bool CaptureCatModelContainer::IsLevelFailed() const { return IsTimeBasedLevel() && HasTimerStarted() && IsOutOfTime() && !IsLevelSolved(); }

}  // namespace parlor::capturecat
