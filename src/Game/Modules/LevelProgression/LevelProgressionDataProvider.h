#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/LevelSequenceEntry.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/LevelProgression/LevelSequenceState.h"

namespace parlor {

class GameMetaModelContainer;
class InventoryDataProvider;
class LevelProgressionModel;
class LevelSequenceData;
class MinigameCollectionConfig;
class MinigameConfig;
class SwidgetConfig;
struct LevelProgressionSequenceModel;
struct PlaceHolderMinigameConfig;

// Reads the mini-game collection in play order, each mini-game's saved progression, unlocking
// by stars, the game-switcher order and the level rewards. A mini-game is "listed" when the play
// order holds it. Queries of an unlisted game answer none, false or (0, 0), except those that
// say they need a listed game with a progression (std::invalid_argument otherwise).
class LevelProgressionDataProvider : public VTDataProvider {
public:
    // (Stars owned or progress, threshold or span).
    using UnlockProgress = std::pair<std::int32_t, std::int32_t>;

    static constexpr std::int32_t MinimumCompletedLevelsForMostPlayed = 5;

    void ResolveServices(ContextBase& context) override;
    void UpdateContainers() override;

    // The saved model; null without a save.
    const LevelProgressionModel* Model() const;
    // The singletons; null when none is loaded.
    MinigameCollectionConfig* GetMinigameCollectionConfig() const;
    SwidgetConfig* GetSwidgetConfig() const;

    std::int32_t TotalLevelsWon() const;
    std::int32_t FirstTryWins() const;
    bool UnlockedSequenceLastLevelWin() const;
    std::optional<MiniGameType> UnlockingMiniGame() const;
    MiniGameType CurrentlyPlayingMinigame() const;
    std::int32_t CurrentlyPlayingLevelIndexInSequence() const;
    std::int32_t LevelsCompleteCount() const;
    bool HasNotPlayedAnyGame() const { return TotalLevelsWon() == 0; }
    std::int32_t InitialMinigameSelectionCount() const;
    bool HasSelectedInitialMinigame() const;

    // The play order: the collection's list, or after the first choice that list with the chosen
    // game moved to the front (it takes the first slot's threshold and star-gallery section, the
    // displaced game the chosen slot's). References that resolve to nothing are skipped.
    std::vector<MinigameConfig*> GetBaseMinigameConfigs() const;
    std::vector<MinigameConfig*> GetMinigameConfigs() const { return GetBaseMinigameConfigs(); }
    MinigameConfig* GetMinigameConfig(MiniGameType type) const;
    bool TryGetConfigForMinigame(MiniGameType type, MinigameConfig*& config) const;
    std::vector<PlaceHolderMinigameConfig> GetPlaceHolderMinigameConfigs() const;
    std::optional<MiniGameType> GetPreviousMinigame(MiniGameType type) const;
    std::optional<MiniGameType> GetLastMinigame() const;
    // The first listed game whose progression exists and is Locked.
    std::optional<MiniGameType> GetNextLockedMinigame() const;
    // Why the collection cannot tell which mini-games it holds: none is loaded, an entry names no
    // loaded mini-game config (one that failed to load, say), or two configs are for one game.
    // Empty when every entry resolves to a config of its own game.
    std::string MinigameCollectionProblem() const;

    // Null without a save or a progression.
    LevelProgressionSequenceModel* GetMinigameProgression(MiniGameType type) const;
    std::int32_t GetLevelIndex(MiniGameType type) const;
    LevelSequenceState GetMinigameState(MiniGameType type) const;
    // The level sequence the game's config names; null when the game is not listed.
    const LevelSequenceData* GetSequenceData(MiniGameType type) const;
    // The entry at that index; an empty entry when the game, its sequence or the index is missing.
    LevelSequenceEntry GetMinigameSequenceLevel(MiniGameType type, std::int32_t entryIndex) const;
    std::int32_t LastLevelIndexInMinigame(MiniGameType type) const;
    std::int32_t GetCurrentlyPlayingLevelIndex() const;
    // The game and level GUID of the level being played; none when none is, or it has no data.
    std::optional<MiniGameType> GetCurrentlyPlayingMinigame() const;
    std::optional<Guid> GetCurrentlyPlayingLevelId() const;
    // The level index of the game being played when it is listed, else 0.
    std::int32_t CurrentlyPlayingProgressInGameplay() const;
    std::int32_t CurrentlyPlayingAttemptCount() const;

    UnlockProgress GetUnlockProgress(MiniGameType type) const;
    std::optional<UnlockProgress> GetCurrentUnlockProgress() const;
    // Progress towards this game from the previous one's threshold, clamped to the span.
    UnlockProgress GetLocalUnlockProgress(MiniGameType type) const;
    // Star-unlocked, Unlocked and not yet won.
    bool IsNewlyUnlockedMinigame(MiniGameType type) const;
    bool HasNewlyUnlockedMinigames() const;
    std::vector<MiniGameType> GetUnlockedMinigames() const;
    std::int32_t GetUnlockedMinigameCount() const { return static_cast<std::int32_t>(GetUnlockedMinigames().size()); }
    // Games unlocked from the start do not count.
    bool AreAllMinigamesLocked() const;
    std::int32_t GetUnlockedByPlayerGameCount() const;
    // The highest level index, the earliest progression on ties; with useMinimum only indices of
    // at least MinimumCompletedLevelsForMostPlayed count.
    std::optional<MiniGameType> GetMostPlayedMinigame(bool useMinimum) const;
    // The game switcher's order for a player in `type`: new unlocks, fresh pre-unlocked games,
    // the most played, the last played, then the rest shuffled.
    std::vector<MiniGameType> GetOrderedGamesForSwidget(MiniGameType type) const;
    bool IsSwidgetEnabled() const;
    bool IsSwidgetUnlocked() const;
    // The rewards of that difficulty; an empty collection when there is no entry.
    ResourceCollection GetLevelRewards(LevelDifficulty difficulty) const;
    // Debug: stores or removes a sequence name for a listed game; no lookup applies it.
    void SetDebugSequenceOverride(MiniGameType type, const std::string& sequenceName);

    // Shuffles in place with the engine's shared generator.
    template <class T>
    static void ShuffleList(std::vector<T>& list);

private:
    std::int32_t StarsOwned() const;
    const LevelProgressionSequenceModel& RequireProgression(MiniGameType type) const;
    std::vector<MiniGameType> GetTopPlayedSequences(std::size_t maxCount, const std::unordered_set<MiniGameType>& seen,
                                                    MiniGameType current,
                                                    const std::vector<MinigameConfig*>& playOrder) const;

    InventoryDataProvider* _inventoryDataProvider = nullptr;
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor

#include "engine/core/Random.h"

template <class T>
void parlor::LevelProgressionDataProvider::ShuffleList(std::vector<T>& list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}
