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
    std::int32_t CurrentLevelIndex = 0;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MiniGameType};
        v("MiniGameType", type);
        v("SequenceName", SequenceName);
        v("SequenceState", SequenceState);
        v("CurrentLevelIndex", CurrentLevelIndex);
    }
    // A negative level index reads as the first level.
    void OnAfterDeserialize();
    friend bool operator==(const LevelProgressionSequenceModel&, const LevelProgressionSequenceModel&) = default;
};

}  // namespace parlor
