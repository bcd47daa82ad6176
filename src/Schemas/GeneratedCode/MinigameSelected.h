#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "MinigameSelected": a mini-game chosen on the main menu's grid, just before its
// start popup opens or it starts at once; the levels played this session, the game and how many
// games were unlocked (left out when none is).
class MinigameSelected final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 2;

    MinigameSelected() = default;
    MinigameSelected(std::int64_t sessionGamesPlayedCount, std::optional<MiniGameType> gameplay, std::optional<std::int64_t> availableCount)
        : AvailableCount(availableCount), Gameplay(gameplay), SessionGamesPlayedCount(sessionGamesPlayedCount) {}

    std::string ToJson() const override;
    std::string GetName() const override { return "MinigameSelected"; }

    std::optional<std::int64_t> AvailableCount;
    std::optional<MiniGameType> Gameplay;
    std::int64_t SchemaVersion = Version;
    std::int64_t SessionGamesPlayedCount = 0;
};

// The records' own text of a mini-game: snake case, the extended column sort written as column
// sort's.
std::string AnalyticsMiniGameText(MiniGameType type);

}  // namespace parlor
