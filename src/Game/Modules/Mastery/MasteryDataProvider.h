#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Mastery/GameMasteryEntry.h"
#include "Game/Modules/Mastery/MasteryBadgeCount.h"
#include "Game/Modules/Mastery/MasteryProgressionEntry.h"

namespace parlor {

class LevelProgressionDataProvider;

// Mastery badges follow from each mini-game's level index and its ladder; nothing is stored, so
// a badge can only rise as the player wins.
class MasteryDataProvider : public VTDataProvider {
public:
    void ResolveServices(ContextBase& context) override;
    // Every answer is read through the level progression.
    void UpdateContainers() override {}

    // The badge held at a level index and its rank index: the first badge always, each later one
    // once levelIndex + 1 reaches its RequiredWins, stopping at the first out of reach. Null and
    // -1 for an empty ladder, or for a game without a config or a ladder (reported once).
    const MasteryProgressionEntry* GetBadgeAtLevelIndex(MiniGameType type, std::int32_t levelIndex,
                                                        std::int32_t& badgeIndex) const;
    // The badge at the game's current level index (null and -1 for a game without a progression).
    const MasteryProgressionEntry* GetCurrentlyUnlockedBadge(MiniGameType type, std::int32_t& badgeIndex) const;
    // Null for a game without a ladder; std::out_of_range for an index outside it.
    const MasteryProgressionEntry* GetBadgeAtIndex(MiniGameType type, std::int32_t index) const;
    // The game's ladder; null when its config or ladder is missing.
    const std::vector<MasteryProgressionEntry>* GetRankCatalog(MiniGameType type) const;
    // One entry per unlocked game, highest rank first, then highest level index.
    std::vector<GameMasteryEntry> GetGameMasteries() const;
    // Per rank of the first unlocked game's ladder (every game is taken to share it), how many
    // unlocked games hold that rank or a higher one.
    std::vector<MasteryBadgeCount> GetMasteryBadgeCounts(std::int32_t& unlockedGameCount) const;
    // The rank's badge name in that shared ladder; none outside it or without unlocked games.
    std::optional<std::string> GetRankName(std::int32_t rankIndex) const;

private:
    void ReportMissingLadder(MiniGameType type, const char* what) const;

    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    mutable std::set<MiniGameType> _reportedMissing;
};

}  // namespace parlor
