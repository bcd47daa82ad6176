#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Core/MinigameLevelEntryData.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// The progression of every mini-game, and which one is being unlocked by stars.
class LevelProgressionModel : public VTModel {
public:
    std::optional<MiniGameType> UnlockingMiniGame;
    // Older saves named the unlocking game by its sequence; empty once migrated.
    std::string UnlockingSequenceName;
    MiniGameType CurrentlyPlayingMiniGameType = MiniGameType::TableSort;
    // Every won level.
    std::int32_t TotalLevelsWon = 0;
    std::int32_t TotalLevelStarsEarned = 0;
    std::int32_t BeyondContentStarCount = 0;
    bool HasSelectedInitialGameOption = false;
    std::int32_t SelectedInitialGameOptionIndex = 0;
    std::int32_t FirstTryWins = 0;
    // Rewarded wins since the main menu last collected its stars.
    std::int32_t UncollectedMainMenuStars = 0;
    // Whether the stars of the last win unlocked a mini-game.
    bool UnlockedSequenceLastLevelWin = false;
    // Not saved: the level being played (none when no level is), and its index in its sequence.
    std::optional<MinigameLevelEntryData> CurrentlyPlayingSequenceEntry;
    std::int32_t CurrentlyPlayingLevelIndexInSequence = 0;

    const std::vector<LevelProgressionSequenceModel>& LevelSequenceModels() const { return _levelSequenceModels; }
    void AddLevelSequenceModel(LevelProgressionSequenceModel model) { _levelSequenceModels.push_back(std::move(model)); }
    // std::out_of_range for an index outside the list.
    void RemoveLevelSequenceModel(std::size_t index);
    // The first model of that mini-game, or null.
    LevelProgressionSequenceModel* GetMinigameProgression(MiniGameType type) { return Find(type); }
    const LevelProgressionSequenceModel* GetMinigameProgression(MiniGameType type) const { return Find(type); }
    // The model of CurrentlyPlayingMiniGameType, or null.
    const LevelProgressionSequenceModel* GetCurrentMinigameProgression() const { return Find(CurrentlyPlayingMiniGameType); }
    // The entry of that mini-game, or null.
    LevelProgressionSequenceModel* Find(MiniGameType type);
    const LevelProgressionSequenceModel* Find(MiniGameType type) const;
    // For migrations that rewrite old entries in place.
    std::vector<LevelProgressionSequenceModel>& MutableLevelSequenceModels() { return _levelSequenceModels; }

    template <class V>
    void Fields(V& v) {
        v("LevelSequenceModels", _levelSequenceModels);
        SavedMiniGameType unlocking{&UnlockingMiniGame};
        v("UnlockingMiniGame", unlocking);
        v("UnlockingSequenceName", UnlockingSequenceName);
        SavedMiniGameType playing{&CurrentlyPlayingMiniGameType};
        v("CurrentlyPlayingMiniGameType", playing);
        v("TotalLevelsWon", TotalLevelsWon);
        v("TotalLevelStarsEarned", TotalLevelStarsEarned);
        v("BeyondContentStarCount", BeyondContentStarCount);
        v("HasSelectedInitialGameOption", HasSelectedInitialGameOption);
        v("SelectedInitialGameOptionIndex", SelectedInitialGameOptionIndex);
        v("FirstTryWins", FirstTryWins);
        v("UncollectedMainMenuStars", UncollectedMainMenuStars);
        v("UnlockedSequenceLastLevelWin", UnlockedSequenceLastLevelWin);
    }
    // Negative counts read as 0; of two migrated entries for one mini-game the first is kept.
    void OnAfterDeserialize();

private:
    std::vector<LevelProgressionSequenceModel> _levelSequenceModels;
};

}  // namespace parlor
