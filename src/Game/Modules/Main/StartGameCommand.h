#pragma once

#include <cstdint>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class LevelProgressionDataProvider;
class StartGameConfig;

struct StartGameCommandParams {
    const StartGameConfig* StartConfig = nullptr;
    std::int32_t UtcOffsetSeconds = 0;
    PARLOR_COMMAND_PARAMS(StartGameCommandParams, StartConfig, UtcOffsetSeconds)
};

// Creates the save of a new player: a new meta container that counts every save migration as
// applied, the progression of every mini-game, the initial game choice when none is offered,
// and the start config's grant. The children run inside this command, so the save is written
// once, after it.
class StartGameCommand final : public VTCommand<StartGameCommandParams> {
public:
    static constexpr const char* AlreadyStartedMessage = "Game already started.";
    static constexpr const char* NoStartConfigMessage = "No start config.";

    using VTCommand::VTCommand;
    void Init(ContextBase& context) override;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(StartGameCommand)

}  // namespace parlor
