/*
 * Declares a command whose input is a single avatar config and whose effect is a new selected id
 * in the save. Ownership is looked up through an inventory provider fetched in Init, so Init has
 * to run before the first check.
 */
#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

class InventoryDataProvider;
class ResourceConfig;

struct SelectAvatarCommandParams {
    // Not owned here; null is a legal value to pass and is refused with NoAvatarMessage.
    const ResourceConfig* Avatar = nullptr;
    PARLOR_COMMAND_PARAMS(SelectAvatarCommandParams, Avatar)
};

// Selects an avatar the player owns. Run by the profile save.
class SelectAvatarCommand final : public GameMetaCommand<SelectAvatarCommandParams> {
public:
    static constexpr const char* NoAvatarMessage = "Avatar is null";
    static constexpr const char* NotOwnedMessage = "Avatar is not owned";
    static constexpr const char* UnchangedMessage = "Avatar is unchanged";
    static constexpr const char* NoSaveMessage = "No save to select the avatar in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    // Borrowed from the context, and dereferenced without a null check in CanExecuteInternal.
    InventoryDataProvider* _inventoryDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(SelectAvatarCommand)

}  // namespace parlor
