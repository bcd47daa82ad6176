#pragma once

namespace parlor {

// Where a level stands within its tutorial bundle: a run of reward-skipping levels closed by one
// rewarded level.
struct TutorialLevelBundleData {
    int LevelsCompletedInBundle = 0;
    int TotalLevelsInBundle = 0;
    int CurrentLevelIndex = 0;

    bool IsBundled() const { return TotalLevelsInBundle == 3 || TotalLevelsInBundle == 5; }
};

}  // namespace parlor
