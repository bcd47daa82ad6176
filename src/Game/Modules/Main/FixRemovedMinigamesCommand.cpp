/*
 * Finds progression entries whose game has no config any more and erases them. The check does all
 * the looking up and records indexes, flags and the successor in the status; the execution only
 * applies them. The indexes hold only while the entry list is unchanged between the two.
 */
#include "Game/Modules/Main/FixRemovedMinigamesCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void FixRemovedMinigamesCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

bool FixRemovedMinigamesCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) return false;
    // A game is removed only when the collection really no longer lists it. A config that failed
    // to load is an error, not a removal: the player's progression stays untouched.
    if (const std::string problem = _levelProgressionDataProvider->MinigameCollectionProblem(); !problem.empty()) {
        ELog::LogError(std::string("[FixRemovedMinigamesCommand] ") + CollectionInvalidTitle + ": " + problem +
                       "; no mini-game progression is removed");
        return false;
    }
    const auto& progression = _gameMetaModelContainer->LevelProgressionModel;
    const auto& entries = progression.LevelSequenceModels();
    // Walks from the end so that the indexes come out highest first. With entries 1 and 3 to
    // remove, erasing 3 leaves 1 in place; erasing 1 first would shift the other to 2.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const MiniGameType type = entries[i].MiniGameType;
        if (_levelProgressionDataProvider->GetMinigameConfig(type)) continue;
        status.RemovedMiniGamesIndexes.push_back(static_cast<std::int32_t>(i));
        // An empty optional equals no type, so with no game being unlocked the flag stays false.
        if (progression.UnlockingMiniGame == type) status.IsUnlockingMinigameRemoved = true;
        if (progression.CurrentlyPlayingMiniGameType == type) status.IsCurrentMinigameRemoved = true;
    }
    // Looked up only when the place becomes free; the result may be empty.
    if (status.IsUnlockingMinigameRemoved) status.NextMinigameToUnlock = _levelProgressionDataProvider->GetNextLockedMinigame();
    return !status.RemovedMiniGamesIndexes.empty();
}

void FixRemovedMinigamesCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    auto& progression = _gameMetaModelContainer->LevelProgressionModel;
    // An empty successor clears the place, so no game is then being unlocked.
    if (status.IsUnlockingMinigameRemoved) progression.UnlockingMiniGame = status.NextMinigameToUnlock;
    if (status.IsCurrentMinigameRemoved) progression.CurrentlyPlayingMiniGameType = MiniGameType::TableSort;
    for (std::int32_t index : status.RemovedMiniGamesIndexes)
        progression.RemoveLevelSequenceModel(static_cast<std::size_t>(index));
}

}  // namespace parlor
