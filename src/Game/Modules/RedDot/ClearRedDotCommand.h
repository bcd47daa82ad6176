#pragma once

#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

struct ClearRedDotCommandParams {
    std::string Id;
    PARLOR_COMMAND_PARAMS(ClearRedDotCommandParams, Id)
};

// Clears a red dot and every id under it, keeping the order of the rest.
class ClearRedDotCommand final : public GameMetaCommand<ClearRedDotCommandParams> {
public:
    static constexpr const char* EmptyIdMessage = "Red-dot id is empty";
    static constexpr const char* NothingToClearMessage = "Nothing to clear under id";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ClearRedDotCommand)

}  // namespace parlor
