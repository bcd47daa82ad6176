/*
 * Adds the missing progression entries and, for an existing save, settles which game is being
 * unlocked. The check collects the configs without an entry into the status, and the execution
 * works from that list, so it relies on the check having run. Both use the providers fetched in
 * Init.
 */
#include "Game/Modules/Main/CreateMinigamesProgressionCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void CreateMinigamesProgressionCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
}

bool CreateMinigamesProgressionCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) return false;
    for (MinigameConfig* config : _levelProgressionDataProvider->GetBaseMinigameConfigs())
        if (!_gameMetaModelContainer->LevelProgressionModel.Find(config->MiniGameType))
            status.MiniGameTypesToCreate.push_back(config);
    return !status.MiniGameTypesToCreate.empty();
}

void CreateMinigamesProgressionCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    auto& progression = _gameMetaModelContainer->LevelProgressionModel;
    const std::int32_t stars = _inventoryDataProvider->GetResourceAmount(ResourceConfigConstants::Stars);
    for (const MinigameConfig* config : status.MiniGameTypesToCreate) {
        LevelProgressionSequenceModel model;
        model.MiniGameType = config->MiniGameType;
        // Reaching the amount is enough: with an unlock amount of 30, 29 stars give Locked and 30
        // give Unlocked.
        model.SequenceState = stars < config->StarUnlockAmount ? LevelSequenceState::Locked : LevelSequenceState::Unlocked;
        progression.AddLevelSequenceModel(std::move(model));
    }
    if (params.IsNewGame) return;

    // Asked after the new entries are in the model, so that a game added just now can be the
    // answer.
    const std::optional<MiniGameType> next = _levelProgressionDataProvider->GetNextLockedMinigame();
    if (!next) return;
    if (progression.UnlockingMiniGame) {
        if (!NeedReplaceUnlocking(*progression.UnlockingMiniGame, *next)) return;
        // The replaced game goes back to Locked, so that two entries are not left in Unlocking.
        if (auto* unlocking = progression.Find(*progression.UnlockingMiniGame))
            unlocking->SequenceState = LevelSequenceState::Locked;
    } else {
        // Only when no game was being unlocked: the star count kept for that time starts again
        // from zero.
        progression.BeyondContentStarCount = 0;
    }
    progression.UnlockingMiniGame = next;
    progression.Find(*next)->SequenceState = LevelSequenceState::Unlocking;
}

// With play order A, B, C: unlocking C and next B gives true, as B comes first; unlocking B and
// next C gives false. The same game for both gives true, and the caller then sets it to Locked and
// back to Unlocking. If neither is listed, the current choice stays.
bool CreateMinigamesProgressionCommand::NeedReplaceUnlocking(MiniGameType unlockingMiniGame,
                                                             MiniGameType nextLockedMiniGame) const {
    for (const MinigameConfig* config : _levelProgressionDataProvider->GetBaseMinigameConfigs()) {
        if (config->MiniGameType == nextLockedMiniGame) return true;
        if (config->MiniGameType == unlockingMiniGame) return false;
    }
    return false;
}

}  // namespace parlor
