#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Services/ModelContainerService/ISaveFreezeCommand.h"

namespace parlor {

class GameMetaModelContainer;

struct SetFreezeSaveGameCommandParams {
    bool IsSaveGameFrozen = false;
    PARLOR_COMMAND_PARAMS(SetFreezeSaveGameCommandParams, IsSaveGameFrozen)
};

// A development command: freezes or unfreezes the save. While frozen nothing else reaches the
// store; this command's own chain is always written, so the flag is stored both ways and a
// frozen save loads frozen.
class SetFreezeSaveGameCommand final : public GameMetaCommand<SetFreezeSaveGameCommandParams>, public ISaveFreezeCommand {
public:
    static constexpr const char* NoSaveMessage = "No save to freeze.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

};

PARLOR_COMMAND_EXTENSIONS(SetFreezeSaveGameCommand)

}  // namespace parlor
