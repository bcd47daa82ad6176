#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class GameMetaModelContainer;

struct SelectInitialMinigameCommandParams {
    std::int32_t SelectedInitialGameIndex = 0;
    PARLOR_COMMAND_PARAMS(SelectInitialMinigameCommandParams, SelectedInitialGameIndex)
};

// Records the new player's choice of a first mini-game, once.
class SelectInitialMinigameCommand final : public GameMetaCommand<SelectInitialMinigameCommandParams> {
public:
    static constexpr const char* AlreadySelectedMessage = "Has already selected initial game option";
    static constexpr const char* NoSaveMessage = "No save to record the choice in.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

};

PARLOR_COMMAND_EXTENSIONS(SelectInitialMinigameCommand)

}  // namespace parlor
