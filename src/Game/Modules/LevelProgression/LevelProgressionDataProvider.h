#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class GameMetaModelContainer;
class LevelSequenceData;
class MinigameCollectionConfig;
class MinigameConfig;
struct LevelProgressionSequenceModel;

// Reads the mini-game collection and the saved progression of each mini-game.
class LevelProgressionDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // Every won level; 0 without a save.
    std::int32_t TotalLevelsWon() const;
    // The collection singleton; null when none is loaded.
    MinigameCollectionConfig* GetMinigameCollectionConfig() const;
    // The collection's mini-games in play order; references that resolve to nothing are skipped.
    std::vector<MinigameConfig*> GetBaseMinigameConfigs() const;
    // The first of the collection's configs for that game; null when the collection lacks it.
    MinigameConfig* GetMinigameConfig(MiniGameType type) const;
    // The saved progression of that game; null without a save or an entry.
    LevelProgressionSequenceModel* GetMinigameProgression(MiniGameType type) const;
    // The 0-based index of the game's next level; std::logic_error for a game without a
    // progression.
    std::int32_t GetLevelIndex(MiniGameType type) const;
    // The games whose progression is Unlocked, in the order of the progression list.
    std::vector<MiniGameType> GetUnlockedMinigames() const;
    // The first game in play order whose progression exists and is Locked.
    std::optional<MiniGameType> GetNextLockedMinigame() const;
    // Why the collection cannot tell which mini-games it holds: none is loaded, an entry names no
    // loaded mini-game config (one that failed to load, say), or two configs are for one game.
    // Empty when every entry resolves to a config of its own game.
    std::string MinigameCollectionProblem() const;
    // The level sequence the game's config names; null when the game has no config.
    const LevelSequenceData* GetSequenceData(MiniGameType type) const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
