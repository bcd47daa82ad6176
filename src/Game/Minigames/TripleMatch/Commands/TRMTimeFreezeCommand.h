#pragma once

#include <cstdint>
#include <string>

#include "Game/Minigames/TripleMatch/Commands/TRMCommand.h"

namespace parlor::triplematch {

struct TRMTimeFreezeCommandParams {
    std::int32_t DurationInSeconds = 0;
    PARLOR_COMMAND_PARAMS(TRMTimeFreezeCommandParams, DurationInSeconds)
};

// Stops a playing level's started timer; the timer takes the duration from the result and ends
// the freeze with TRMTimeFreezeEndedCommand. One freeze at a time.
class TRMTimeFreezeCommand final : public TRMCommand<VTCommand<TRMTimeFreezeCommandParams>> {
public:
    static constexpr const char* TimerNotStartedMessage = "Level timer not started";
    static constexpr const char* AlreadyFrozenMessage = "Level timer is already frozen";

    using TRMCommand::TRMCommand;

    // "Level is either lost: {failed} or solved: {solved}", each written True or False.
    static std::string NotPlayableMessage(const TRMModelContainer& container);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetIsFrozen(true); }
};

PARLOR_COMMAND_EXTENSIONS(TRMTimeFreezeCommand)

}  // namespace parlor::triplematch
