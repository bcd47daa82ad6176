/*
 * Changes the selected avatar in the save once the choice has passed its checks. The checks run
 * from missing input to missing save to ownership to no change, and the first failure sets the
 * reason. Execution repeats none of them, so it relies on a prior acceptance.
 */
#include "Game/Modules/PlayerProfile/SelectAvatarCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfig.h"

namespace parlor {

void SelectAvatarCommand::Init(ContextBase& context) {
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
    GameMetaCommand::Init(context);
}

bool SelectAvatarCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.Avatar) {
        status.ReasonMessage = NoAvatarMessage;
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const SerializableGuid id(params.Avatar->Id());
    // Owning an avatar means holding at least one of it as an inventory resource; the id is built
    // after the null check above because it dereferences the avatar.
    if (_inventoryDataProvider->GetResourceAmount(id) <= 0) {
        status.ReasonMessage = NotOwnedMessage;
        return false;
    }
    if (_gameMetaModelContainer->PlayerProfileModel.SelectedAvatarId == id) {
        status.ReasonMessage = UnchangedMessage;
        return false;
    }
    return true;
}

void SelectAvatarCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    _gameMetaModelContainer->PlayerProfileModel.SelectedAvatarId = SerializableGuid(params.Avatar->Id());
}

}  // namespace parlor
