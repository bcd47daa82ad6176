#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

class AbstractPersonalEventConfig;
class GeneralPersonalEventDataProvider;

struct ForceEndPersonalEventCommandParams {
    const AbstractPersonalEventConfig* EventConfig = nullptr;
    PARLOR_COMMAND_PARAMS(ForceEndPersonalEventCommandParams, EventConfig)
};

// Debug: ends the player's event of the config at once, whatever its end time. No game flow
// runs it.
class ForceEndPersonalEventCommand final : public GameMetaCommand<ForceEndPersonalEventCommandParams> {
public:
    static constexpr const char* NotParticipatingMessage = "Not participating in event.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    GeneralPersonalEventDataProvider* _generalPersonalEventDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(ForceEndPersonalEventCommand)

}  // namespace parlor
