/*
 * Pairs a difficulty with the resources that a win at it pays.
 */
#pragma once

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Core/LevelDifficulty.h"
#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

// The rewards of a won level of one difficulty.
struct MinigameLevelRewardsEntry : VTData {
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
    ResourceCollection Rewards;

    // A new member belongs both in this list and in operator==, or entries that differ only in it
    // compare equal.
    template <class V>
    void Fields(V& v) {
        v("Difficulty", Difficulty);
        v("Rewards", Rewards);
    }
    friend bool operator==(const MinigameLevelRewardsEntry& a, const MinigameLevelRewardsEntry& b) {
        return a.Difficulty == b.Difficulty && a.Rewards == b.Rewards;
    }
};

}  // namespace parlor
