/*
 * Works out badges on demand from a game's level index and its ladder, both reached through the
 * level progression provider, so ResolveServices must run before any query. Single lookups walk
 * one ladder; the lists for all unlocked games repeat that walk per game and pass the ranks to the
 * sorting or counting rules. Badge pointers point into the config's own entries and are not
 * copies. Besides service pointers, the only state declared here is the set of games already
 * reported as lacking a ladder.
 */
#include "Game/Modules/Mastery/MasteryDataProvider.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Mastery/GameMasterySortRules.h"
#include "Game/Modules/Mastery/MasteryBadgeCountRules.h"
#include "Game/Modules/Mastery/MasteryProgressionConfig.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"

namespace parlor {

void MasteryDataProvider::ResolveServices(ContextBase& context) {
    VTDataProvider::ResolveServices(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

const std::vector<MasteryProgressionEntry>* MasteryDataProvider::GetRankCatalog(MiniGameType type) const {
    const MinigameConfig* minigame = _levelProgressionDataProvider->GetMinigameConfig(type);
    if (!minigame) return nullptr;
    const MasteryProgressionConfig* mastery = minigame->MasteryConfig.Get(_configService);
    return mastery ? &mastery->Entries : nullptr;
}

const MasteryProgressionEntry* MasteryDataProvider::GetBadgeAtLevelIndex(MiniGameType type, std::int32_t levelIndex,
                                                                         std::int32_t& badgeIndex) const {
    // Set before the early return, so a null badge never comes with an index left over from the
    // caller.
    badgeIndex = -1;
    const std::vector<MasteryProgressionEntry>* ladder = GetRankCatalog(type);
    if (!ladder) {
        // The minigame config is looked up again only to name the missing part, since
        // GetRankCatalog gives null for either.
        ReportMissingLadder(type, _levelProgressionDataProvider->GetMinigameConfig(type) ? "mastery config" : "minigame config");
        return nullptr;
    }
    const MasteryProgressionEntry* badge = nullptr;
    // In 64 bits, so the level after index INT32_MAX does not wrap.
    const std::int64_t nextLevelNumber = static_cast<std::int64_t>(levelIndex) + 1;
    for (std::size_t i = 0; i < ladder->size(); ++i) {
        const MasteryProgressionEntry& entry = (*ladder)[i];
        // The test on badge lets the first entry through whatever its RequiredWins. With
        // RequiredWins 1, 5 and 10, level index 3 makes the next level 4 and stays at rank 0,
        // while index 4 makes it 5 and reaches rank 1. Stopping at the first miss relies on the
        // ladder's increasing order.
        if (badge && nextLevelNumber < entry.RequiredWins) break;
        badge = &entry;
        badgeIndex = static_cast<std::int32_t>(i);
    }
    return badge;
}

const MasteryProgressionEntry* MasteryDataProvider::GetCurrentlyUnlockedBadge(MiniGameType type,
                                                                              std::int32_t& badgeIndex) const {
    badgeIndex = -1;
    const LevelProgressionSequenceModel* progression = _levelProgressionDataProvider->GetMinigameProgression(type);
    // Leaves before the ladder lookup, so a game without a progression is not reported as lacking
    // a ladder.
    if (!progression) return nullptr;
    return GetBadgeAtLevelIndex(type, progression->CurrentLevelIndex, badgeIndex);
}

const MasteryProgressionEntry* MasteryDataProvider::GetBadgeAtIndex(MiniGameType type, std::int32_t index) const {
    const std::vector<MasteryProgressionEntry>* ladder = GetRankCatalog(type);
    if (!ladder) return nullptr;
    // Unlike a missing ladder, a bad index counts as a caller's error; with an empty ladder every
    // index throws.
    if (index < 0 || static_cast<std::size_t>(index) >= ladder->size())
        throw std::out_of_range("Mastery rank " + std::to_string(index) + " is outside the ladder of " +
                                std::string(MiniGameTypeName(type)));
    return &(*ladder)[static_cast<std::size_t>(index)];
}

std::vector<GameMasteryEntry> MasteryDataProvider::GetGameMasteries() const {
    std::vector<GameMasteryEntry> entries;
    for (const MiniGameType type : _levelProgressionDataProvider->GetUnlockedMinigames()) {
        GameMasteryEntry entry;
        entry.Game = type;
        entry.LevelIndex = _levelProgressionDataProvider->GetLevelIndex(type);
        // The call also fills RankIndex. Without a badge it is -1, which sorts the game after all
        // those that hold one. The badge is copied, so the entry does not depend on the config
        // staying loaded.
        if (const MasteryProgressionEntry* badge = GetBadgeAtLevelIndex(type, entry.LevelIndex, entry.RankIndex))
            entry.CurrentBadge = *badge;
        entries.push_back(std::move(entry));
    }
    return GameMasterySortRules::SortHighestRankFirst<GameMasteryEntry>(
        entries, [](const GameMasteryEntry& e) { return e.RankIndex; },
        [](const GameMasteryEntry& e) { return e.LevelIndex; });
}

std::vector<MasteryBadgeCount> MasteryDataProvider::GetMasteryBadgeCounts(std::int32_t& unlockedGameCount) const {
    const std::vector<MiniGameType> unlocked = _levelProgressionDataProvider->GetUnlockedMinigames();
    // Set before the early returns, so the caller gets the number of games even when the list
    // comes back empty.
    unlockedGameCount = static_cast<std::int32_t>(unlocked.size());
    if (unlocked.empty()) return {};
    const std::vector<MasteryProgressionEntry>* catalog = GetRankCatalog(unlocked.front());
    if (!catalog || catalog->empty()) return {};

    std::vector<std::int32_t> ranks;
    ranks.reserve(unlocked.size());
    for (const MiniGameType type : unlocked) {
        std::int32_t rank = -1;
        // Only the index is used; a game without a badge yields -1 and is counted at no rank.
        GetCurrentlyUnlockedBadge(type, rank);
        ranks.push_back(rank);
    }
    // A size is not negative, so counts holds a value with one element per catalogue rank, which
    // the unchecked access below relies on.
    const auto counts = MasteryBadgeCountRules::CountGamesPerRank(ranks, static_cast<std::int32_t>(catalog->size()));
    std::vector<MasteryBadgeCount> result;
    result.reserve(catalog->size());
    for (std::size_t r = 0; r < catalog->size(); ++r)
        result.push_back({(*catalog)[r], static_cast<std::int32_t>(r), (*counts)[r]});
    return result;
}

std::optional<std::string> MasteryDataProvider::GetRankName(std::int32_t rankIndex) const {
    const std::vector<MiniGameType> unlocked = _levelProgressionDataProvider->GetUnlockedMinigames();
    if (unlocked.empty()) return std::nullopt;
    // Uses the same ladder as GetMasteryBadgeCounts, so a RankIndex from there names the same
    // badge here.
    const std::vector<MasteryProgressionEntry>* catalog = GetRankCatalog(unlocked.front());
    if (!catalog || rankIndex < 0 || static_cast<std::size_t>(rankIndex) >= catalog->size()) return std::nullopt;
    return (*catalog)[static_cast<std::size_t>(rankIndex)].BadgeName;
}

void MasteryDataProvider::ReportMissingLadder(MiniGameType type, const char* what) const {
    // Once per game and run: the menus ask on every refresh.
    if (!_crashlyticsService || !_reportedMissing.insert(type).second) return;
    _crashlyticsService->LogError("MasteryConfigMissing", std::string(MiniGameTypeName(type)) + " has no " + what +
                                                              "; it holds no mastery badge");
}

}  // namespace parlor
