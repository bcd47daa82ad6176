#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Core/MiniGameType.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

struct UseFreeBoosterCommandParams {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // The booster's resource config id.
    SerializableGuid BoosterResourceConfig;
    PARLOR_COMMAND_PARAMS(UseFreeBoosterCommandParams, MiniGameType, BoosterResourceConfig)
};

// Spends the free first use of a booster in a mini-game; each booster is free once per
// mini-game for the life of the save. Refuses silently once spent.
class UseFreeBoosterCommand final : public GameMetaCommand<UseFreeBoosterCommandParams> {
public:
    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(UseFreeBoosterCommand)

}  // namespace parlor
