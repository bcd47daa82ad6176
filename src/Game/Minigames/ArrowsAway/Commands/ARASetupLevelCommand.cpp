/*
 * Turns level data and the config into a new container. The check refuses, with a message, missing
 * data, a missing config or a container that already exists, in that order; execution relies on it
 * and reads data and config without testing them again. Init has to run first, since the check
 * refuses without the config service.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARASetupLevelCommand.h"

#include <chrono>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::arrowsaway {

void ARASetupLevelCommand::Init(ContextBase& context) {
    ARACommand::Init(context);
    _configService = &context.GetService<ConfigService>();
}

bool ARASetupLevelCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.LevelData) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    if (!_configService || !_configService->GetConfigSingleton<ARAConfig>()) {
        status.ReasonMessage = NoConfigMessage;
        return false;
    }
    if (_modelContainer) {
        status.ReasonMessage = AlreadySetUpMessage;
        return false;
    }
    return true;
}

void ARASetupLevelCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const ARALevelData& level = *params.LevelData;
    auto container = std::make_shared<ARAModelContainer>();
    container->Config = _configService->GetConfigSingleton<ARAConfig>();
    container->LevelData = params.LevelData;
    container->Grid = ARAGridBuilder::Build(level);
    container->AttemptsLeft = container->Config->DefaultMistakesCount();
    // Both counts start equal, so ARAResetAttemptsCommand refuses until an attempt is lost.
    container->AttemptsTotal = container->AttemptsLeft;
    container->SetInitialTimeInSeconds(level.TimeLimit);
    // Initial and remaining time come from the same limit: 90 gives 90 seconds for both.
    container->SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(level.TimeLimit)));
    // Handed over last, once every field is filled.
    CreateContainer(std::move(container));
}

}  // namespace parlor::arrowsaway
