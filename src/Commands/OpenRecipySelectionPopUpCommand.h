#pragma once

#include "Commands/CommandBase.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

// Opens "RecipySelectionPopUp" for a mini-game; completes once it is open.
class OpenRecipySelectionPopUpCommand final : public CommandBase {
public:
    OpenRecipySelectionPopUpCommand(ContextBase& context, MiniGameType gameType) : CommandBase(&context), _gameType(gameType) {}

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    MiniGameType _gameType;
};

}  // namespace parlor
