/*
 * Sends the player's name to the user properties when its stamp differs from the stored one. Menu
 * entry and rename commands both lead to SyncAsync, which reads the profile, compares stamps,
 * sends, and stores the new stamp only after success. The stored stamp is the only memory of what
 * was sent.
 */
#include "Game/Modules/PlayerProfile/PlayerProfileNameSync.h"

#include <map>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/PlayerProfile/ChangePlayerNameCommand.h"
#include "Game/Modules/PlayerProfile/InitializePlayerProfileCommand.h"
#include "Game/Modules/PlayerProfile/PlayerNameSyncRules.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/Satori/SatoriService.h"
#include "Services/StorageService/IStorageService.h"

namespace parlor {

PlayerProfileNameSync::PlayerProfileNameSync(ContextBase& context)
    : _commandService(&context.GetService<CommandService>()),
      _satoriService(&context.GetService<SatoriService>()),
      _storageService(&context.GetService<IStorageService>()),
      _modelContainerService(&context.GetService<IModelContainerService>()) {
    // The callback captures this, so the connection must not outlive the object.
    _commandExecuted = _commandService->CommandExecuted.Connect(
        [this](const VTCommand<>::Result& result, const CommandContext& commandContext) {
            OnCommandExecuted(result, commandContext);
        });
}

void PlayerProfileNameSync::EnsureInitializedAndSync() {
    auto& initialize = InitializePlayerProfileCommandExtensions::GetInitializePlayerProfileCommand(
        *_commandService, _satoriService->GetPlayerId().value_or(""));
    // A refusal is the normal case for a profile that already has its name, and the sync below
    // runs either way.
    if (initialize.CanExecute()) initialize.Execute();
    SyncAsync().Forget();
}

void PlayerProfileNameSync::OnCommandExecuted(const VTCommand<>::Result& result, const CommandContext&) {
    // Picks out rename results by their type. The initialise command is not matched here, since
    // EnsureInitializedAndSync starts a sync right after it.
    if (dynamic_cast<const ChangePlayerNameCommand::Result*>(&result)) SyncAsync().Forget();
}

// Members are used again after the wait, so this object has to live until the task ends.
engine::Task<void> PlayerProfileNameSync::SyncAsync() {
    const auto meta = _modelContainerService->GetContainer<GameMetaModelContainer>();
    if (!meta) co_return;
    // Name and type are copied because the profile can change during the wait, and the stamp must
    // describe what was sent.
    const std::string name = meta->PlayerProfileModel.Name;
    const bool isCustomName = meta->PlayerProfileModel.IsCustomName;
    std::optional<std::string> lastStamp;
    // A missing key leaves lastStamp unset, which ShouldSync takes as never sent.
    if (_storageService->HasKey(LastSyncedNameStorageKey))
        lastStamp = _storageService->Get<std::string>(LastSyncedNameStorageKey, "");
    if (!PlayerNameSyncRules::ShouldSync(name, isCustomName, lastStamp)) co_return;

    std::map<std::string, std::string> properties{{PlayerNamePropertyKey, name},
                                                  {PlayerNameTypePropertyKey, PlayerNameSyncRules::GetNameType(isCustomName)}};
    const bool sent = co_await _satoriService->UpdateUserPropertiesAsync(std::move(properties), true);
    // The old stamp stays in place after a failure, which is what makes the next attempt send
    // again.
    if (!sent) co_return;
    // The stamp is what this attempt sent: a name changed meanwhile has a send of its own, and
    // stamping it here would let that one be skipped if it failed.
    _storageService->Set<std::string>(LastSyncedNameStorageKey, PlayerNameSyncRules::BuildSyncStamp(name, isCustomName));
    _storageService->Save();
}

}  // namespace parlor
