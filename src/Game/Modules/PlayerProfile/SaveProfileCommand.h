#pragma once

#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

class ResourceConfig;

struct SaveProfileCommandParams {
    const ResourceConfig* Avatar = nullptr;
    std::string NewName;
    PARLOR_COMMAND_PARAMS(SaveProfileCommandParams, Avatar, NewName)
};

// Saves the edit-profile popup's avatar and name together: both changes are checked before
// either runs, so a refused save changes nothing.
class SaveProfileCommand final : public GameMetaCommand<SaveProfileCommandParams> {
public:
    static constexpr const char* NothingToSaveMessage = "Nothing to save";
    static constexpr const char* NoSaveMessage = "No save to store the player profile in.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(SaveProfileCommand)

}  // namespace parlor
