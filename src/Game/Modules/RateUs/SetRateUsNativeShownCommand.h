#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

// Records that the platform's own rating prompt was asked for: the rate-us gate stays closed
// from then on. A command, so the answer is saved at once and not lost with an early exit.
class SetRateUsNativeShownCommand final : public GameMetaCommand<VTCommand<>::Params> {
public:
    static constexpr const char* NoSaveMessage = "No save to record the rating in.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(SetRateUsNativeShownCommand)

}  // namespace parlor
