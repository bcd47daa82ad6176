#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class GameMetaModelContainer;

struct UpdateDailyLoginStreakCommandStatus : VTCommand<>::Status {
    // The streak an execution would store; 0 when the check refuses.
    std::int32_t StreakCount = 0;
    bool SequenceIsBreaking = false;
};

// Counts the daily login streak on the game clock, by the device's local calendar dates: the
// next day adds one, a gap of two or more days starts again at 0, the same day refuses. A date
// before the last counted login (the clock moved back) refuses too and leaves the streak as it
// is, so moving the clock back and forth cannot add days. The check's status expires at the
// next local midnight.
class UpdateDailyLoginStreakCommand final
    : public GameMetaCommand<VTCommand<>::Params, UpdateDailyLoginStreakCommandStatus> {
public:
    static constexpr const char* SameDateMessage = "Still on the same date as last update login";
    static constexpr const char* EarlierDateMessage = "The date lies before the last update login";
    static constexpr const char* NoSaveMessage = "No save to count the login in.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

};

PARLOR_COMMAND_EXTENSIONS(UpdateDailyLoginStreakCommand)

}  // namespace parlor
