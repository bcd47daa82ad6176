#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

class AbstractPersonalEventConfig;
class GeneralPersonalEventDataProvider;

struct CheatForceStartPersonalEventCommandParams {
    const AbstractPersonalEventConfig* EventConfig = nullptr;
    PARLOR_COMMAND_PARAMS(CheatForceStartPersonalEventCommandParams, EventConfig)
};

// Debug: joins a new run of the config from now for its DurationSeconds, without a schedule,
// conditions or analytics. No game flow runs it.
class CheatForceStartPersonalEventCommand final : public GameMetaCommand<CheatForceStartPersonalEventCommandParams> {
public:
    static constexpr const char* NoConfigMessage = "No event config provided";
    static constexpr const char* AlreadyParticipatingMessage = "Already participating in this event type";
    static constexpr const char* NoSaveMessage = "No save to join the event in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    GeneralPersonalEventDataProvider* _generalPersonalEventDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(CheatForceStartPersonalEventCommand)

}  // namespace parlor
