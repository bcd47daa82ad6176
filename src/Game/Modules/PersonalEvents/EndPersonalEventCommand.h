#pragma once

#include <optional>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"

namespace parlor {

class AbstractPersonalEventConfig;
class GeneralPersonalEventDataProvider;

struct EndPersonalEventCommandParams {
    const AbstractPersonalEventConfig* EventConfig = nullptr;
    PARLOR_COMMAND_PARAMS(EndPersonalEventCommandParams, EventConfig)
};

struct EndPersonalEventCommandResult : VTCommandResult<EndPersonalEventCommandParams> {
    // The event that ended.
    std::optional<PersonalEventData> EventData;
};

// Ends the player's event of the config once its end time is reached (the end itself included).
// A refusal for time carries that moment as its expiry, so the cached refusal lapses then.
class EndPersonalEventCommand final
    : public GameMetaCommand<EndPersonalEventCommandParams, void, EndPersonalEventCommandResult> {
public:
    static constexpr const char* NotParticipatingMessage = "Not participating in event.";
    static constexpr const char* NotEndedMessage = "Event has not reached end yet.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

    // Removes the first participating event of the config (by GUID) and returns it; the report
    // of a daily-goals run comes first, since it reads the goals the removal drops. Nothing
    // happens, and none is returned, when no event of this config participates.
    std::optional<PersonalEventData> EndEvent(const AbstractPersonalEventConfig& config);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    GeneralPersonalEventDataProvider* _generalPersonalEventDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(EndPersonalEventCommand)

}  // namespace parlor
