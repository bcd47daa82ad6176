#pragma once

#include <memory>

#include "Commands/CommandBase.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

// Tells the goal of a mini-game before its level starts: opens "LevelGoalsPopUp", waits until
// its show has ended or the player skipped it, closes it (waiting for the close) and then runs
// `cmd` without asking its CanExecute. A popup that cannot open runs `cmd` at once, so the level
// never waits on a popup that is not there.
class OpenLevelGoalsPopUpCommand final : public CommandBase {
public:
    OpenLevelGoalsPopUpCommand(ContextBase& context, MiniGameType gameType, std::shared_ptr<ICommand> cmd)
        : CommandBase(&context), _gameType(gameType), _cmd(std::move(cmd)) {}

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    MiniGameType _gameType;
    std::shared_ptr<ICommand> _cmd;
};

}  // namespace parlor
