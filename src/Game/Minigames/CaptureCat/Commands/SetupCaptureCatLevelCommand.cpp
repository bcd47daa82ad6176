/*
 * Turns the level data of one start into a filled model container. The order matters: the colour
 * variant rewrites the level data in place, so it has to run before the board is built from that
 * data, and the container is handed over only when its config, board and clock are set.
 */
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"

#include <chrono>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPApplyColorVariantCommand.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Models/CtcCombinedGroupValidator.h"
#include "Services/ConfigService/ConfigService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::capturecat {

void SetupCaptureCatLevelCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _configService = context.TryGetService<ConfigService>();
}

bool SetupCaptureCatLevelCommand::CanExecuteInternal(const Params& params, Status&) { return params.LevelData != nullptr; }

void SetupCaptureCatLevelCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    CaptureCatLevelData& level = *params.LevelData;
    std::vector<std::string> errors;
    // Validation errors reach the log only; the level is built either way.
    if (!CtcCombinedGroupValidator::Validate(&level, errors))
        for (const std::string& error : errors) ELog::LogError(GroupLogPrefix + error);

    // Without the config service the container carries a null config and the set-up goes on.
    const CaptureCatConfig* config = _configService ? _configService->GetConfigSingleton<CaptureCatConfig>() : nullptr;

    ZKPApplyColorVariantCommand& variant = ZKPApplyColorVariantCommandExtensions::GetZKPApplyColorVariantCommand(*_commandService, params.LevelData);
    std::shared_ptr<const ZKPApplyColorVariantCommand::Status> variantStatus;
    // A refusal here is an ordinary outcome, for instance with fewer than two colours, and the
    // level then keeps its loaded colours.
    if (variant.CanExecute(variantStatus, true)) variant.Execute();

    auto board = std::make_shared<CtcBoardModel>();
    board->InitializeFromLevel(level);
    auto container = std::make_shared<CaptureCatModelContainer>();
    container->Config = config;
    container->LevelData = params.LevelData;
    container->Board = std::move(board);
    container->SetInitialTimeInSeconds(level.TimeLimit);
    // TimeLimit counts seconds, so a limit of 90 is converted to ninety seconds in the timer's own
    // unit.
    container->SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(level.TimeLimit)));
    container->SetHasTimerStarted(false);
    container->SetIsFrozen(false);
    CreateContainer(std::move(container));
}

}  // namespace parlor::capturecat
