#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"

namespace parlor {

class AbstractPersonalEventConfig;
class GeneralPersonalEventDataProvider;
class LevelProgressionDataProvider;

// The schedule is shared, not copied: the commands for one schedule list are the same command.
using PersonalEventSchedule = std::shared_ptr<const std::vector<PersonalEventData>>;

struct StartPersonalEventCommandParams {
    const AbstractPersonalEventConfig* EventConfig = nullptr;
    PersonalEventSchedule RunningEvents;
    PARLOR_COMMAND_PARAMS(StartPersonalEventCommandParams, EventConfig, RunningEvents)
};

struct StartPersonalEventCommandStatus : VTCommand<>::Status {
    // The scheduled run the player joins.
    std::optional<PersonalEventData> EventData;
};

// Joins the run of the config that the schedule has active now: one event per config class at
// a time, an enabled config, and every entry condition holding.
class StartPersonalEventCommand final
    : public GameMetaCommand<StartPersonalEventCommandParams, StartPersonalEventCommandStatus> {
public:
    static constexpr const char* NoConfigMessage = "No event config provided";
    static constexpr const char* NoSaveMessage = "No save to join the event in.";
    static constexpr const char* AlreadyParticipatingMessage = "Already participating in this event type";
    static constexpr const char* DisabledMessage = "Can't participate in disabled event.";
    static constexpr const char* InvalidScheduleMessage = "Invalid running events collection.";
    static constexpr const char* NotScheduledMessage = "No event scheduled which matches config";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    GeneralPersonalEventDataProvider* _generalPersonalEventDataProvider = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(StartPersonalEventCommand)

}  // namespace parlor
