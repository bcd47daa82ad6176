#pragma once

#include <functional>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"
#include "Game/Core/ITimerData.h"

namespace parlor::capturecat {

struct UpdateTimerCommandParams {
    // The time left, as the level timer reports it.
    ITimerData::TimeSpan RemainingSeconds{};
    bool operator==(const UpdateTimerCommandParams&) const = default;
    std::size_t Hash() const { return HashCommandParams(RemainingSeconds.count()); }
};

// The level timer's tick: the time left reaches the model (at zero a level with a live block fails).
class UpdateTimerCommand final : public CtcLevelCommand<VTCommand<UpdateTimerCommandParams>> {
public:
    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return _modelContainer && _modelContainer->IsTimeBasedLevel(); }
    void ExecuteInternal(const Params& params, const Status&, Result&) override { _modelContainer->SetRemainingTime(params.RemainingSeconds); }
};

PARLOR_COMMAND_EXTENSIONS(UpdateTimerCommand)

}  // namespace parlor::capturecat
