#pragma once

#include <cstdint>
#include <string>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct ZKPTimeFreezeCommandParams {
    std::int32_t DurationInSeconds = 0;
    PARLOR_COMMAND_PARAMS(ZKPTimeFreezeCommandParams, DurationInSeconds)
};

// The time-freeze booster: stops a playing level's started clock; the freeze timer takes the
// duration from the result and ends the freeze with ZKPTimeFreezeEndedCommand. One at a time, and
// only for a duration a freeze timer can run (a freeze of no time would never be ended).
class ZKPTimeFreezeCommand final : public CtcLevelCommand<VTCommand<ZKPTimeFreezeCommandParams>> {
public:
    static constexpr const char* TimerNotStartedMessage = "Level timer not started";
    static constexpr const char* AlreadyFrozenMessage = "Level timer is already frozen";

    using CtcLevelCommand::CtcLevelCommand;

    // "Level is either lost: {failed} or solved: {solved}", each written True or False.
    static std::string NotPlayableMessage(const CaptureCatModelContainer& container);
    static std::string BadDurationMessage(std::int32_t seconds);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->SetIsFrozen(true); }
};

PARLOR_COMMAND_EXTENSIONS(ZKPTimeFreezeCommand)

}  // namespace parlor::capturecat
