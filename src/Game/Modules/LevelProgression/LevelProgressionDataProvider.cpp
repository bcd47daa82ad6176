/*
 * Answers questions about play order, unlock progress and the level being played, from the meta
 * model, the loaded configs and the inventory. Many answers start from GetBaseMinigameConfigs,
 * which settles the play order, and then look up a game's progression by its type. Simple getters
 * fall back to zero, empty or a default while there is no model, whereas those built on
 * RequireProgression throw. The swidget order combines these parts with some shuffling, so it can
 * differ from call to call.
 */
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/MinigameLevelRewardsConfig.h"
#include "Game/Modules/LevelProgression/SwidgetConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

namespace {
std::string TypeText(MiniGameType type) { return std::string(MiniGameTypeName(type)); }
}  // namespace

void LevelProgressionDataProvider::ResolveServices(ContextBase& context) {
    VTDataProvider::ResolveServices(context);
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
}

// The pointer is kept between calls, so it has to be fetched again when the containers change.
// Null is a valid state, which Model passes on to its callers.
void LevelProgressionDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

const LevelProgressionModel* LevelProgressionDataProvider::Model() const {
    return _gameMetaModelContainer ? &_gameMetaModelContainer->LevelProgressionModel : nullptr;
}

MinigameCollectionConfig* LevelProgressionDataProvider::GetMinigameCollectionConfig() const {
    return _configService->GetConfigSingleton<MinigameCollectionConfig>();
}

SwidgetConfig* LevelProgressionDataProvider::GetSwidgetConfig() const { return _configService->GetConfigSingleton<SwidgetConfig>(); }

std::int32_t LevelProgressionDataProvider::TotalLevelsWon() const { return Model() ? Model()->TotalLevelsWon : 0; }
std::int32_t LevelProgressionDataProvider::FirstTryWins() const { return Model() ? Model()->FirstTryWins : 0; }
bool LevelProgressionDataProvider::UnlockedSequenceLastLevelWin() const { return Model() && Model()->UnlockedSequenceLastLevelWin; }
std::optional<MiniGameType> LevelProgressionDataProvider::UnlockingMiniGame() const {
    return Model() ? Model()->UnlockingMiniGame : std::nullopt;
}
// TableSort is only the fallback without a model, so this answer alone does not prove that a game
// is being played.
MiniGameType LevelProgressionDataProvider::CurrentlyPlayingMinigame() const {
    return Model() ? Model()->CurrentlyPlayingMiniGameType : MiniGameType::TableSort;
}
std::int32_t LevelProgressionDataProvider::CurrentlyPlayingLevelIndexInSequence() const {
    return Model() ? Model()->CurrentlyPlayingLevelIndexInSequence : 0;
}
// The count is the model's total of stars earned; wins are counted apart in TotalLevelsWon.
std::int32_t LevelProgressionDataProvider::LevelsCompleteCount() const { return Model() ? Model()->TotalLevelStarsEarned : 0; }

std::int32_t LevelProgressionDataProvider::InitialMinigameSelectionCount() const {
    const MinigameCollectionConfig* collection = GetMinigameCollectionConfig();
    return collection ? collection->InitialMinigameSelectionCount : 0;
}

// A collection that asks for no first choice counts as already chosen. So does a missing
// collection, whose count is 0.
bool LevelProgressionDataProvider::HasSelectedInitialMinigame() const {
    return InitialMinigameSelectionCount() == 0 || (Model() && Model()->HasSelectedInitialGameOption);
}

// Builds the play order. References that do not resolve are dropped, so positions count loaded
// configs only. If the player picked a starting game, it changes places with the first one, while
// star threshold and gallery section stay with the slot. Games A, B, C with thresholds 0, 10, 20
// and choice 2 become C, B, A, still with 0, 10, 20.
std::vector<MinigameConfig*> LevelProgressionDataProvider::GetBaseMinigameConfigs() const {
    std::vector<MinigameConfig*> configs;
    MinigameCollectionConfig* collection = GetMinigameCollectionConfig();
    if (!collection) return configs;
    for (const auto& reference : collection->Minigames)
        if (MinigameConfig* config = reference.Get(_configService)) configs.push_back(config);
    if (!Model() || !Model()->HasSelectedInitialGameOption) return configs;

    const std::int32_t chosen = Model()->SelectedInitialGameOptionIndex;
    // The stored order is returned as long as the choice is the same, so callers keep getting the
    // same two clones. The chosen index is the only key.
    if (collection->CachedGameOptionMinigames && collection->CachedGameOptionIndex == chosen)
        return *collection->CachedGameOptionMinigames;
    // Index 0 is first already, and an index outside the list is ignored.
    if (chosen <= 0 || static_cast<std::size_t>(chosen) >= configs.size()) return configs;  // nothing to move

    // The swap is made on clones because the loaded configs are shared: changed in place, they
    // would show the swapped values everywhere, and the next swap would turn them back.
    auto first = configs[0]->Clone();
    auto picked = configs[static_cast<std::size_t>(chosen)]->Clone();
    std::swap(first->StarUnlockAmount, picked->StarUnlockAmount);
    std::swap(first->StarGallerySection, picked->StarGallerySection);
    configs[0] = picked.get();
    configs[static_cast<std::size_t>(chosen)] = first.get();
    // The list holds raw pointers, so the collection has to own the clones or they would dangle
    // after the return. A new choice replaces the pair, which is why callers should not keep these
    // pointers across a change of choice.
    collection->CachedGameOptionClones = {picked, first};
    collection->CachedGameOptionIndex = chosen;
    collection->CachedGameOptionMinigames = configs;
    return configs;
}

// Searches the play order and not the config service, so a game moved by the starting choice is
// found with its swapped threshold. If two configs share a type, the first one wins.
MinigameConfig* LevelProgressionDataProvider::GetMinigameConfig(MiniGameType type) const {
    for (MinigameConfig* config : GetBaseMinigameConfigs())
        if (config->MiniGameType == type) return config;
    return nullptr;
}

bool LevelProgressionDataProvider::TryGetConfigForMinigame(MiniGameType type, MinigameConfig*& config) const {
    config = GetMinigameConfig(type);
    return config != nullptr;
}

std::vector<PlaceHolderMinigameConfig> LevelProgressionDataProvider::GetPlaceHolderMinigameConfigs() const {
    const MinigameCollectionConfig* collection = GetMinigameCollectionConfig();
    return collection ? collection->PlaceHolderMinigames : std::vector<PlaceHolderMinigameConfig>{};
}

// The search begins at index 1 because the first game has none before it. That game and an
// unlisted one both give an empty result.
std::optional<MiniGameType> LevelProgressionDataProvider::GetPreviousMinigame(MiniGameType type) const {
    const auto order = GetBaseMinigameConfigs();
    for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i]->MiniGameType == type) return order[i - 1]->MiniGameType;
    return std::nullopt;
}

std::optional<MiniGameType> LevelProgressionDataProvider::GetLastMinigame() const {
    const auto order = GetBaseMinigameConfigs();
    if (order.empty()) return std::nullopt;
    return order.back()->MiniGameType;
}

// Goes by play order, so the starting choice affects the answer. Games without a stored
// progression are passed over.
std::optional<MiniGameType> LevelProgressionDataProvider::GetNextLockedMinigame() const {
    for (const MinigameConfig* config : GetBaseMinigameConfigs()) {
        const LevelProgressionSequenceModel* progression = GetMinigameProgression(config->MiniGameType);
        if (progression && progression->SequenceState == LevelSequenceState::Locked) return config->MiniGameType;
    }
    return std::nullopt;
}

// Returns the first problem found, or an empty string if there is none. Two configs for one game
// matter because GetMinigameConfig stops at the first match, which would leave the second out of
// reach.
std::string LevelProgressionDataProvider::MinigameCollectionProblem() const {
    const MinigameCollectionConfig* collection = GetMinigameCollectionConfig();
    if (!collection) return "no mini-game collection is loaded";
    std::set<MiniGameType> seen;
    for (std::size_t i = 0; i < collection->Minigames.size(); ++i) {
        MinigameConfig* config = nullptr;
        if (!_configService->TryGetConfig(collection->Minigames[i].Id(), config))
            return "entry " + std::to_string(i) + " of the collection names no loaded mini-game config";
        if (!seen.insert(config->MiniGameType).second)
            return "two configs of the collection are for " + std::string(MiniGameTypeName(config->MiniGameType));
    }
    return "";
}

LevelProgressionSequenceModel* LevelProgressionDataProvider::GetMinigameProgression(MiniGameType type) const {
    return _gameMetaModelContainer ? _gameMetaModelContainer->LevelProgressionModel.Find(type) : nullptr;
}

// Demands both a listed config and a stored progression. A progression left in the model for a
// game that is no longer listed therefore throws as well.
const LevelProgressionSequenceModel& LevelProgressionDataProvider::RequireProgression(MiniGameType type) const {
    const LevelProgressionSequenceModel* progression = GetMinigameConfig(type) ? GetMinigameProgression(type) : nullptr;
    if (!progression) throw std::invalid_argument(TypeText(type) + " is not a listed mini-game with a progression");
    return *progression;
}

std::int32_t LevelProgressionDataProvider::GetLevelIndex(MiniGameType type) const { return RequireProgression(type).CurrentLevelIndex; }

LevelSequenceState LevelProgressionDataProvider::GetMinigameState(MiniGameType type) const {
    return RequireProgression(type).SequenceState;
}

// The result points at the sequence that the JSON config service refers to, so the caller does not
// own it. Null means that the game is not listed.
const LevelSequenceData* LevelProgressionDataProvider::GetSequenceData(MiniGameType type) const {
    const MinigameConfig* config = GetMinigameConfig(type);
    return config ? &_jsonConfigService->GetNamedLevelSequence(config->SequenceName) : nullptr;
}

// An index below 0 or past the last level is no error: it gives a default entry. The sign is
// tested before the cast, since a negative index would turn into a huge unsigned one.
LevelSequenceEntry LevelProgressionDataProvider::GetMinigameSequenceLevel(MiniGameType type, std::int32_t entryIndex) const {
    const LevelSequenceData* sequence = GetSequenceData(type);
    if (!sequence || entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= sequence->Levels.size()) return {};
    return sequence->Levels[static_cast<std::size_t>(entryIndex)];
}

// A sequence without levels gives -1. An unlisted game throws, so the two cases cannot be mixed
// up.
std::int32_t LevelProgressionDataProvider::LastLevelIndexInMinigame(MiniGameType type) const {
    const LevelSequenceData* sequence = GetSequenceData(type);
    if (!sequence) throw std::invalid_argument(TypeText(type) + " is not a listed mini-game");
    return static_cast<std::int32_t>(sequence->Levels.size()) - 1;
}

std::int32_t LevelProgressionDataProvider::GetCurrentlyPlayingLevelIndex() const { return GetLevelIndex(CurrentlyPlayingMinigame()); }

// Depends on the playing entry, which EndMinigameCommand clears, so it is empty between levels.
// CurrentlyPlayingMinigame reads a separate field that the command leaves alone.
std::optional<MiniGameType> LevelProgressionDataProvider::GetCurrentlyPlayingMinigame() const {
    if (!Model() || !Model()->CurrentlyPlayingSequenceEntry || !Model()->CurrentlyPlayingSequenceEntry->LevelData) return std::nullopt;
    return Model()->CurrentlyPlayingSequenceEntry->LevelData->Minigame();
}

std::optional<Guid> LevelProgressionDataProvider::GetCurrentlyPlayingLevelId() const {
    if (!Model() || !Model()->CurrentlyPlayingSequenceEntry || !Model()->CurrentlyPlayingSequenceEntry->LevelData) return std::nullopt;
    return Model()->CurrentlyPlayingSequenceEntry->LevelData->LevelGuid();
}

// Does not throw: no level being played, an unlisted game and a missing progression all give 0.
std::int32_t LevelProgressionDataProvider::CurrentlyPlayingProgressInGameplay() const {
    const auto playing = GetCurrentlyPlayingMinigame();
    if (!playing || !GetMinigameConfig(*playing)) return 0;
    const LevelProgressionSequenceModel* progression = GetMinigameProgression(*playing);
    return progression ? progression->CurrentLevelIndex : 0;
}

// Uses the game type kept in the model, so it can still answer after the level has ended. Without
// a model it throws, because no progression is found.
std::int32_t LevelProgressionDataProvider::CurrentlyPlayingAttemptCount() const {
    return RequireProgression(CurrentlyPlayingMinigame()).AttemptCount;
}

std::int32_t LevelProgressionDataProvider::StarsOwned() const {
    return _inventoryDataProvider->GetResourceAmount(ResourceConfigConstants::Stars);
}

// Both numbers count from zero stars, and the owned amount is not capped, so it can exceed the
// threshold. GetLocalUnlockProgress counts from the previous game's threshold instead.
LevelProgressionDataProvider::UnlockProgress LevelProgressionDataProvider::GetUnlockProgress(MiniGameType type) const {
    const MinigameConfig* config = GetMinigameConfig(type);
    if (!config) return {0, 0};
    return {StarsOwned(), config->StarUnlockAmount};
}

std::optional<LevelProgressionDataProvider::UnlockProgress> LevelProgressionDataProvider::GetCurrentUnlockProgress() const {
    const auto unlocking = UnlockingMiniGame();
    if (!unlocking) return std::nullopt;
    return GetUnlockProgress(*unlocking);
}

// Measures progress within the step between two thresholds. With 10 for the previous game, 25 for
// this one and 18 stars owned, the span is 15 and the progress 8. Owning 30 is capped at 15, and
// owning 4 gives 0.
LevelProgressionDataProvider::UnlockProgress LevelProgressionDataProvider::GetLocalUnlockProgress(MiniGameType type) const {
    const MinigameConfig* config = GetMinigameConfig(type);
    if (!config) return {0, 0};
    const auto previous = GetPreviousMinigame(type);
    // The second lookup cannot fail here, since the previous game was taken from the same play
    // order. The first game has no predecessor and counts from 0.
    const std::int64_t base = previous ? GetMinigameConfig(*previous)->StarUnlockAmount : 0;
    const std::int64_t span = config->StarUnlockAmount - base;
    // clamp needs an upper bound that is not below the lower one, hence the max with 0. A
    // threshold of 5 after one of 10 gives a span of -5 and a progress of 0; the span itself is
    // returned unchanged.
    const std::int64_t progress = std::clamp<std::int64_t>(StarsOwned() - base, 0, std::max<std::int64_t>(span, 0));
    return {static_cast<std::int32_t>(progress), static_cast<std::int32_t>(span)};
}

// New means unlocked by stars and still at level index 0. A threshold of 0 is left out because
// such a game was open from the start.
bool LevelProgressionDataProvider::IsNewlyUnlockedMinigame(MiniGameType type) const {
    const MinigameConfig* config = GetMinigameConfig(type);
    const LevelProgressionSequenceModel* progression = GetMinigameProgression(type);
    return config && progression && config->StarUnlockAmount != 0 && progression->SequenceState == LevelSequenceState::Unlocked &&
           progression->CurrentLevelIndex == 0;
}

bool LevelProgressionDataProvider::HasNewlyUnlockedMinigames() const {
    for (const MinigameConfig* config : GetBaseMinigameConfigs())
        if (config->StarUnlockAmount >= 1 && IsNewlyUnlockedMinigame(config->MiniGameType)) return true;
    return false;
}

// Follows the order of the model's progressions, not the play order, and does not check that a
// game is still listed.
std::vector<MiniGameType> LevelProgressionDataProvider::GetUnlockedMinigames() const {
    std::vector<MiniGameType> unlocked;
    if (!Model()) return unlocked;
    for (const auto& progression : Model()->LevelSequenceModels())
        if (progression.SequenceState == LevelSequenceState::Unlocked) unlocked.push_back(progression.MiniGameType);
    return unlocked;
}

// Only games opened with stars are counted, so this is true for a player who has nothing but the
// games open from the start. It is also true without a model.
bool LevelProgressionDataProvider::AreAllMinigamesLocked() const { return GetUnlockedByPlayerGameCount() == 0; }

// Only games that need stars count: one open from the start stays out however many stars the
// player owns.
std::int32_t LevelProgressionDataProvider::GetUnlockedByPlayerGameCount() const {
    std::int32_t count = 0;
    if (!Model()) return count;
    for (const auto& progression : Model()->LevelSequenceModels()) {
        const MinigameConfig* config = GetMinigameConfig(progression.MiniGameType);
        if (progression.SequenceState == LevelSequenceState::Unlocked && config && config->StarUnlockAmount > 0) ++count;
    }
    return count;
}

// On a tie the game that comes first in the model stays, because only a higher index replaces it.
// Without useMinimum the first progression is taken even at index 0, and the sequence state plays
// no part.
std::optional<MiniGameType> LevelProgressionDataProvider::GetMostPlayedMinigame(bool useMinimum) const {
    std::optional<MiniGameType> best;
    std::int32_t bestIndex = 0;
    if (!Model()) return best;
    for (const auto& progression : Model()->LevelSequenceModels()) {
        if (useMinimum && progression.CurrentLevelIndex < MinimumCompletedLevelsForMostPlayed) continue;
        if (!best || progression.CurrentLevelIndex > bestIndex) {
            best = progression.MiniGameType;
            bestIndex = progression.CurrentLevelIndex;
        }
    }
    return best;
}

// Picks up to maxCount unlocked games by level index, highest first, leaving out the current game,
// those in seen and those below the minimum. Only games tied for the highest index are shuffled.
// Indexes 9, 9, 7 with maxCount 2 give both nines in random order; 9, 7, 7 give the nine and then
// the seven that comes first in play order.
std::vector<MiniGameType> LevelProgressionDataProvider::GetTopPlayedSequences(std::size_t maxCount,
                                                                             const std::unordered_set<MiniGameType>& seen,
                                                                             MiniGameType current,
                                                                             const std::vector<MinigameConfig*>& playOrder) const {
    std::vector<std::pair<MiniGameType, std::int32_t>> candidates;
    for (const MinigameConfig* config : playOrder) {
        const LevelProgressionSequenceModel* progression = GetMinigameProgression(config->MiniGameType);
        if (config->MiniGameType == current || seen.contains(config->MiniGameType) || !progression ||
            progression->SequenceState != LevelSequenceState::Unlocked ||
            progression->CurrentLevelIndex < MinimumCompletedLevelsForMostPlayed)
            continue;
        candidates.emplace_back(config->MiniGameType, progression->CurrentLevelIndex);
    }
    if (candidates.empty()) return {};
    // The sort has to be stable so that equal games below the top keep their play order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    const std::int32_t highest = candidates.front().second;
    std::vector<MiniGameType> top;
    std::vector<MiniGameType> rest;
    for (const auto& [game, index] : candidates) (index == highest ? top : rest).push_back(game);
    ShuffleList(top);
    top.insert(top.end(), rest.begin(), rest.end());
    if (top.size() > maxCount) top.resize(maxCount);
    return top;
}

// Fills the list group by group: games newly unlocked by stars, untouched games open from the
// start, two of the most played, two more of those, the one played last and the rest at random.
// The given game is left out, and seen makes sure that a game taken by one group is not added
// again by a later one.
std::vector<MiniGameType> LevelProgressionDataProvider::GetOrderedGamesForSwidget(MiniGameType type) const {
    const std::vector<MinigameConfig*> order = GetBaseMinigameConfigs();
    std::vector<MiniGameType> result;
    std::unordered_set<MiniGameType> seen;
    // Also proves that the progression exists, which is why the code below can use it without a
    // null test once this has returned true.
    auto isCandidate = [&](const MinigameConfig* config) {
        const LevelProgressionSequenceModel* progression = GetMinigameProgression(config->MiniGameType);
        return config->MiniGameType != type && !seen.contains(config->MiniGameType) && progression &&
               progression->SequenceState == LevelSequenceState::Unlocked;
    };
    auto add = [&](MiniGameType game) {
        if (seen.insert(game).second) result.push_back(game);
    };

    // Walked backwards, so the new game furthest along in the play order leads the list.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (isCandidate(*it) && IsNewlyUnlockedMinigame((*it)->MiniGameType)) add((*it)->MiniGameType);
    // IsNewlyUnlockedMinigame rejects a threshold of 0, so untouched games of that kind need a
    // pass of their own.
    for (const MinigameConfig* config : order)
        if (isCandidate(config) && config->StarUnlockAmount == 0 && GetMinigameProgression(config->MiniGameType)->CurrentLevelIndex == 0)
            add(config->MiniGameType);

    const std::size_t n = result.size();
    for (MiniGameType game : GetTopPlayedSequences(2, seen, type, order)) add(game);
    // With more than four games so far, the best of the most played moves up to fifth place
    // instead of following them all. For n = 6 the list a b c d e f P Q becomes a b c d P e f Q.
    // The size test covers the case where no such game was added.
    if (n > 4 && result.size() > n) {
        const MiniGameType moved = result[n];
        result.erase(result.begin() + static_cast<std::ptrdiff_t>(n));
        result.insert(result.begin() + 4, moved);
    }
    // The first two are in seen by now, so the same call yields the next two, with the tie for the
    // highest index judged afresh among those left.
    for (MiniGameType game : GetTopPlayedSequences(2, seen, type, order)) add(game);

    const MinigameConfig* latest = nullptr;
    // Starting from 0 with a strict comparison means that a game with a timestamp of 0 is never
    // picked here. Equal stamps keep the game that is earlier in the play order.
    std::int64_t latestStamp = 0;
    for (const MinigameConfig* config : order) {
        if (!isCandidate(config)) continue;
        const std::int64_t stamp = GetMinigameProgression(config->MiniGameType)->LastPlayedTimestamp;
        if (stamp > latestStamp) {
            latest = config;
            latestStamp = stamp;
        }
    }
    if (latest) add(latest->MiniGameType);

    std::vector<MiniGameType> remaining;
    for (const MinigameConfig* config : order)
        if (isCandidate(config)) remaining.push_back(config->MiniGameType);
    ShuffleList(remaining);
    for (MiniGameType game : remaining) add(game);
    return result;
}

// Without a loaded config the default values of a new SwidgetConfig apply; the unlock count below
// does the same.
bool LevelProgressionDataProvider::IsSwidgetEnabled() const {
    const SwidgetConfig* config = GetSwidgetConfig();
    return config ? config->IsEnabled : SwidgetConfig().IsEnabled;
}

bool LevelProgressionDataProvider::IsSwidgetUnlocked() const {
    const SwidgetConfig* config = GetSwidgetConfig();
    const std::int32_t needed = config ? config->SwidgetUnlockLevelCount : SwidgetConfig().SwidgetUnlockLevelCount;
    return IsSwidgetEnabled() && TotalLevelsWon() >= needed;
}

// The first entry for the difficulty wins. A missing config or a difficulty without an entry gives
// an empty collection, so the level simply pays nothing.
ResourceCollection LevelProgressionDataProvider::GetLevelRewards(LevelDifficulty difficulty) const {
    if (const auto* config = _configService->GetConfigSingleton<MinigameLevelRewardsConfig>())
        for (const MinigameLevelRewardsEntry& entry : config->LevelRewards)
            if (entry.Difficulty == difficulty) return entry.Rewards;
    return {};
}

void LevelProgressionDataProvider::SetDebugSequenceOverride(MiniGameType type, const std::string& sequenceName) {
    MinigameCollectionConfig* collection = GetMinigameCollectionConfig();
    const MinigameConfig* config = GetMinigameConfig(type);
    if (!collection || !config) return;
    // An empty name or the name the config already has removes the override instead of storing
    // one. The map is created with the first real override.
    if (sequenceName.empty() || sequenceName == config->SequenceName) {
        if (collection->SequenceOverrides) collection->SequenceOverrides->erase(type);
    } else {
        if (!collection->SequenceOverrides) collection->SequenceOverrides.emplace();
        (*collection->SequenceOverrides)[type] = sequenceName;
    }
    // Cleared on both paths, removal included, so that nothing kept from the former overrides
    // outlives the change.
    collection->SequenceOverrideAppliedCache.clear();
    collection->SequenceOverrideAppliedSource.clear();
}

}  // namespace parlor
