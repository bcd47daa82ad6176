/*
 * Starts a supplied level without going through the sequence, lives or attempt count. The rule
 * needs a save, a level and the consent of the level's own set-up. The execution then fills the
 * playing state, clears per-level usage, stocks the inventory and runs the set-up last, so the
 * set-up sees the finished model.
 */
#include "Game/Modules/LevelProgression/StartLevelEditorMinigameCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/ResourceCategoryConfig.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void StartLevelEditorMinigameCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
}

bool StartLevelEditorMinigameCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    if (!params.LevelToPlay) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    // Asked without the once-ended option, so the set-up's full rule applies to the state as it is
    // now.
    return CanSetUpLevel(*_commandService, params.LevelToPlay, status.ReasonMessage);
}

void StartLevelEditorMinigameCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    auto& meta = *_gameMetaModelContainer;
    meta.LevelProgressionModel.CurrentlyPlayingMiniGameType = params.LevelToPlay->Minigame();
    // Only the level data is filled in; the other fields, TookLife among them, keep their defaults
    // because no life is consumed here.
    MinigameLevelEntryData entry;
    entry.LevelData = params.LevelToPlay;
    meta.LevelProgressionModel.CurrentlyPlayingSequenceEntry = std::move(entry);

    meta.BoosterModel.ClearLevelUsage();
    meta.PlayOnModel.ClearLevelUsage();

    auto& amounts = meta.InventoryModel.Resources;
    // The amounts are overwritten, not added to, so starting again gives the same stock.
    amounts[ResourceConfigConstants::Coins] = LevelEditorCoinAmount;
    ResourceCategoryConfig* boosters = nullptr;
    // Without a Booster category no boosters are handed out, but the level still starts.
    if (_configService->TryGetConfig(ResourceCategoryConfigConstants::Booster, boosters)) {
        for (const ResourceConfig* resource : _configService->GetConfigs<ResourceConfig>())
            if (resource->IsInCategory(boosters)) amounts[resource->Id()] = LevelEditorBoosterAmount;
    }
    SetUpLevel(*_commandService, params.LevelToPlay);
}

}  // namespace parlor
