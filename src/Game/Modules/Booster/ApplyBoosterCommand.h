#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Booster/BoosterAdditionalDataBase.h"
#include "Game/Modules/Booster/BoosterGameCommandArgs.h"
#include "Game/Modules/Booster/IBoosterStatus.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

class BoosterConfig;
class BoosterDispatchService;
class ConfigService;
class IVTCommandStatus;
class LevelProgressionDataProvider;

struct ApplyBoosterCommandParams {
    // The booster config's id.
    SerializableGuid Config;
    std::shared_ptr<BoosterAdditionalDataBase> AdditionalData;
    PARLOR_COMMAND_PARAMS(ApplyBoosterCommandParams, Config, AdditionalData)
};

struct ApplyBoosterCommandStatus : VTCommand<>::Status, BoosterStatusFields {
    // The game's booster command the check chose; null for the older games' effects.
    VTCommand<>* MinigameApplyCommand = nullptr;
    std::shared_ptr<const IVTCommandStatus> MinigameApplyCommandStatus;
};

// Counts a booster use and hands the booster to the running game: a command-based game gets its
// own booster command as a child, an older game runs its registered effect from this command's
// result (which carries the Params). Refuses a booster that would change nothing in the running
// game, so that no caller pays for it.
class ApplyBoosterCommand final
    : public GameMetaCommand<ApplyBoosterCommandParams, ApplyBoosterCommandStatus> {
public:
    static constexpr const char* NoGameRunningMessage = "Can't apply booster. No game running";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    bool CheckGameCommand(MiniGameType game, const BoosterConfig& config, const Params& params, Status& status);
    bool CheckEffect(MiniGameType game, const BoosterConfig& config, const Params& params, Status& status);

    ConfigService* _configService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    BoosterDispatchService* _dispatchService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(ApplyBoosterCommand)

}  // namespace parlor
