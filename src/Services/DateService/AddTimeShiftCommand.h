#pragma once

#include <cstdint>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

struct AddTimeShiftCommandParams {
    // Positive or negative.
    std::int32_t Seconds = 0;
    PARLOR_COMMAND_PARAMS(AddTimeShiftCommandParams, Seconds)
};

// A development command that moves the game clock by some seconds. It changes no model: the
// date service applies it when it sees the command executed, once the start-up shift is set.
class AddTimeShiftCommand final : public VTCommand<AddTimeShiftCommandParams> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};

PARLOR_COMMAND_EXTENSIONS(AddTimeShiftCommand)

}  // namespace parlor
