#pragma once

#include <cstdint>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/LevelSequenceState.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// The saved progression of one mini-game.
struct LevelProgressionSequenceModel {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // Older saves keyed the progression by sequence name; empty once migrated.
    std::string SequenceName;
    LevelSequenceState SequenceState = LevelSequenceState::Locked;
    // Obsolete; kept so that a migration can grant old players their stars.
    std::int32_t GainedStars = 0;
    // 0-based index of the next level to play; may pass the end of the sequence.
    std::int32_t CurrentLevelIndex = 0;
    // Starts of the current level since it was last won.
    std::int32_t AttemptCount = 0;
    // Unix milliseconds (device clock, UTC) of the last start; 0 when never started.
    std::int64_t LastPlayedTimestamp = 0;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("SequenceName", SequenceName);
        v("SequenceState", SequenceState);
        v("GainedStars", GainedStars);
        v("CurrentLevelIndex", CurrentLevelIndex);
        v("AttemptCount", AttemptCount);
        v("LastPlayedTimestamp", LastPlayedTimestamp);
    }
    // A negative level index reads as the first level, a negative count as 0.
    void OnAfterDeserialize();
    friend bool operator==(const LevelProgressionSequenceModel&, const LevelProgressionSequenceModel&) = default;
};

}  // namespace parlor
