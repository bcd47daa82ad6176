/*
 * Numbers the cues that link an asset entry to a play request; the explicit values keep each cue's
 * number fixed when others are added or removed.
 */
#pragma once

#include <cstdint>

namespace parlor {

// The named haptic cues; there is no value 10.
enum class HapticEffect : std::int32_t {
    // Also the cue of a default-constructed HapticInfo.
    WrongMove = 0,
    GameItemSelected = 1,
    GameItemBeforeMatch = 2,
    GameItemMatch = 3,
    GameItemExplode = 4,
    GameItemHit = 5,
    Complete = 6,
    Lose = 7,
    TransitionBtnClick = 8,
    BtnClick = 9,
    GameItemAdded = 11,
    OrderCompleted = 12,
    FreezeBoosterActivated = 13,
    BottleFilled = 14,
    RewardItemArrived = 15,
    CoinsArrived = 16,
    TRM_GameItemSelected = 17,
    TRM_GameItemMatch = 18,
    TRM_ObjectiveCollected = 19,
};

}  // namespace parlor
