/*
 * Declares the command that renames the player, with its input and a status that carries the
 * outcome of the check. The status is filled while checking and read again while executing, so
 * both steps work on one sanitised name.
 */
#pragma once

#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/PlayerProfile/PlayerNameValidationResult.h"

namespace parlor {

struct ChangePlayerNameCommandParams {
    std::string NewName;
    PARLOR_COMMAND_PARAMS(ChangePlayerNameCommandParams, NewName)
};

struct ChangePlayerNameCommandStatus : VTCommand<>::Status {
    // Starts as Valid, so it says something only once the check has run.
    PlayerNameValidationResult ValidationResult = PlayerNameValidationResult::Valid;
    // The trimmed form of NewName; this is what ends up in the profile.
    std::string SanitizedName;
};

// Sets a custom name that passes the name rules. Run by the profile save.
class ChangePlayerNameCommand final : public GameMetaCommand<ChangePlayerNameCommandParams, ChangePlayerNameCommandStatus> {
public:
    static constexpr const char* UnchangedMessage = "Name is unchanged";
    static constexpr const char* NoSaveMessage = "No save to change the player name in.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ChangePlayerNameCommand)

}  // namespace parlor
