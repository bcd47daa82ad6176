#pragma once

#include "Game/Core/LevelSequenceData.h"
#include "Game/Core/TutorialLevelBundleData.h"

namespace parlor {

class LevelSequenceDataExtensions {
public:
    static constexpr int SupportedBundleSize3 = 3;
    static constexpr int SupportedBundleSize5 = 5;

    // The tutorial bundle the level at `currentLevelIndex` belongs to: a run of entries with
    // SkipReward set closed by one without, 3 or 5 entries long. `bundle` is zeroed first; false
    // for a missing or empty sequence, an index outside it, or a level in no such bundle.
    static bool TryGetTutorialBundleData(const LevelSequenceData* sequence, int currentLevelIndex,
                                         TutorialLevelBundleData& bundle);

private:
    // Just after the nearest earlier entry without SkipReward; 0 when there is none.
    static int FindBundleStart(const LevelSequenceData& sequence, int fromIndex);
    // The first entry at or after `fromStartIndex` without SkipReward; -1 when there is none.
    static int FindBundleEnd(const LevelSequenceData& sequence, int fromStartIndex);
};

}  // namespace parlor
