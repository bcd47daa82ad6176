#pragma once

#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

class PlayerProfileDataProvider;
class ResourceConfig;

struct SaveProfileCommandParams {
    const ResourceConfig* Avatar = nullptr;
    std::string NewName;
    PARLOR_COMMAND_PARAMS(SaveProfileCommandParams, Avatar, NewName)
};

// Saves the edit-profile popup's avatar and name together: both changes are checked before
// either runs, so a refused save changes nothing. The avatar the profile already shows is no
// change, so a rename alone never trips over it.
class SaveProfileCommand final : public GameMetaCommand<SaveProfileCommandParams> {
public:
    static constexpr const char* NothingToSaveMessage = "Nothing to save";
    static constexpr const char* NoSaveMessage = "No save to store the player profile in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    // Against the avatar the profile shows: a save without one shows the default avatar, which
    // the popup hands back unchanged even when the player does not own it.
    bool IsAvatarChanged(const Params& params) const;

    PlayerProfileDataProvider* _profile = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(SaveProfileCommand)

}  // namespace parlor
