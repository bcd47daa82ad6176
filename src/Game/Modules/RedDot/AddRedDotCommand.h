/*
 * Declares the command that puts a red dot into the save, with the id as its one parameter. The
 * check keeps ids non-empty and unique, and execution appends without looking again.
 */
#pragma once

#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

struct AddRedDotCommandParams {
    // Taken as given, with no check of its dotted form; it is empty by default, which is refused.
    std::string Id;
    PARLOR_COMMAND_PARAMS(AddRedDotCommandParams, Id)
};

// Shows a red dot: appends its id to the saved list, once.
class AddRedDotCommand final : public GameMetaCommand<AddRedDotCommandParams> {
public:
    static constexpr const char* EmptyIdMessage = "Red-dot id is empty";
    static constexpr const char* AlreadyShowingMessage = "Red-dot id is already showing";
    static constexpr const char* NoSaveMessage = "No save to show the red dot in.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(AddRedDotCommand)

}  // namespace parlor
