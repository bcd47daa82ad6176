/*
 * Decides whether a gain of stars unlocks the game now being unlocked, and moves the sequence on
 * when it does. The check puts the outcome in the status, including the game that comes next; the
 * execution applies that status to the level progression model and reports the unlock to
 * analytics.
 */
#include "Game/Modules/LevelProgression/AdvanceUnlockSequenceCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {

void AdvanceUnlockSequenceCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

bool AdvanceUnlockSequenceCommand::CanExecuteInternal(const Params& params, Status& status) {
    const auto unlocking = _gameMetaModelContainer ? _gameMetaModelContainer->LevelProgressionModel.UnlockingMiniGame : std::nullopt;
    // A missing model container ends here too, with the same answer as a finished sequence.
    if (!unlocking) {
        status.ReasonMessage = NothingToUnlockMessage;
        status.AreAllMinigamesUnlocked = true;
        return false;
    }
    const MinigameConfig* config = _levelProgressionDataProvider->GetMinigameConfig(*unlocking);
    if (!config) {
        status.ReasonMessage = NotListedMessage;
        return false;
    }
    if (config->StarUnlockAmount == 0) {
        status.ReasonMessage = PreUnlockedMessage;
        return false;
    }
    status.UnlockingMinigameType = *unlocking;
    if (params.StarsGained <= 0) {
        status.ReasonMessage = NoStarsMessage;
        return false;
    }
    // The amount owned must not contain the gain yet, or it would count twice. With a threshold of
    // 20, 17 owned and 3 gained make 20 and unlock; 16 owned make 19 and do not. The sum is made
    // in 64 bits, so it cannot overflow at the 32-bit limit.
    const std::int64_t owned = _inventoryDataProvider->GetResourceAmount(ResourceConfigConstants::Stars);
    status.WillUnlockNextMinigame = owned + params.StarsGained >= config->StarUnlockAmount;
    if (status.WillUnlockNextMinigame) {
        // The first Locked game in play order comes next. When there is none, the optional stays
        // empty.
        for (const MinigameConfig* next : _levelProgressionDataProvider->GetBaseMinigameConfigs()) {
            if (next->MiniGameType == *unlocking) continue;
            const auto* progression = _levelProgressionDataProvider->GetMinigameProgression(next->MiniGameType);
            if (progression && progression->SequenceState == LevelSequenceState::Locked) {
                status.NextUnlockingMinigameType = next->MiniGameType;
                break;
            }
        }
    }
    return true;
}

void AdvanceUnlockSequenceCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    LevelProgressionModel& model = _gameMetaModelContainer->LevelProgressionModel;
    if (status.WillUnlockNextMinigame) {
        if (auto* unlocked = model.Find(status.UnlockingMinigameType)) unlocked->SequenceState = LevelSequenceState::Unlocked;
        const auto order = _levelProgressionDataProvider->GetBaseMinigameConfigs();
        // The reported position counts from 1: the game at index 2 is sent as 3.
        std::int32_t position = 0;
        std::int32_t threshold = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i]->MiniGameType == status.UnlockingMinigameType) {
                position = static_cast<std::int32_t>(i) + 1;
                threshold = order[i]->StarUnlockAmount;
                break;
            }
        }
        _analyticsService->TrackMinigameUnlocked(status.UnlockingMinigameType, position, threshold, model.TotalLevelStarsEarned,
                                                 model.TotalLevelsWon, model.TotalLevelsWon);
        // An empty value ends the sequence: from then on the check refuses with
        // NothingToUnlockMessage.
        model.UnlockingMiniGame = status.NextUnlockingMinigameType;
        if (status.NextUnlockingMinigameType)
            if (auto* next = model.Find(*status.NextUnlockingMinigameType)) next->SequenceState = LevelSequenceState::Unlocking;
    }
    // Written by each execution, so a gain that unlocks nothing resets the flag of the one before.
    // A refused command leaves it as it was.
    model.UnlockedSequenceLastLevelWin = status.WillUnlockNextMinigame;
}

}  // namespace parlor
