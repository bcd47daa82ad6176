/*
 * Finds the bundle around a level by walking back to its first entry and forward to the entry that
 * closes it, then accepts it only at a supported length.
 */
#include "Extensions/LevelSequenceDataExtensions.h"

namespace parlor {

bool LevelSequenceDataExtensions::TryGetTutorialBundleData(const LevelSequenceData* sequence, int currentLevelIndex,
                                                           TutorialLevelBundleData& bundle) {
    bundle = {};
    if (!sequence || sequence->Levels.empty()) return false;
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(sequence->Levels.size())) return false;

    // With SkipReward true, true, false, true, true, true, true, false, index 5 gives start 3, end
    // 7 and size 5, with 2 levels completed.
    int start = FindBundleStart(*sequence, currentLevelIndex);
    int end = FindBundleEnd(*sequence, start);
    // The sequence ends in a run that no entry closes.
    if (end == -1) return false;
    int size = end - start + 1;
    if (size != SupportedBundleSize3 && size != SupportedBundleSize5) return false;

    bundle.LevelsCompletedInBundle = currentLevelIndex - start;
    bundle.CurrentLevelIndex = currentLevelIndex - start;
    bundle.TotalLevelsInBundle = size;
    return true;
}

int LevelSequenceDataExtensions::FindBundleStart(const LevelSequenceData& sequence, int fromIndex) {
    // Starts one before the level, so a closing entry counts to the bundle it ends and not to the
    // next one.
    for (int i = fromIndex - 1; i >= 0; --i)
        if (!sequence.Levels[static_cast<std::size_t>(i)].SkipReward) return i + 1;
    return 0;
}

int LevelSequenceDataExtensions::FindBundleEnd(const LevelSequenceData& sequence, int fromStartIndex) {
    for (int i = fromStartIndex; i < static_cast<int>(sequence.Levels.size()); ++i)
        if (!sequence.Levels[static_cast<std::size_t>(i)].SkipReward) return i;
    return -1;
}

}  // namespace parlor
