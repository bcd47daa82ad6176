#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class GameMetaModelContainer;
class LevelProgressionDataProvider;

struct SelectInitialMinigameCommandParams {
    std::int32_t SelectedInitialGameIndex = 0;
    PARLOR_COMMAND_PARAMS(SelectInitialMinigameCommandParams, SelectedInitialGameIndex)
};

// Records the new player's choice of a first mini-game, once. Over the play order that choice
// makes, the games that need no stars unlock and the first that does becomes the one the Stars
// count towards; later star-locked games keep their state.
class SelectInitialMinigameCommand final : public GameMetaCommand<SelectInitialMinigameCommandParams> {
public:
    static constexpr const char* AlreadySelectedMessage = "Has already selected initial game option";
    static constexpr const char* NoSaveMessage = "No save to record the choice in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(SelectInitialMinigameCommand)

}  // namespace parlor
