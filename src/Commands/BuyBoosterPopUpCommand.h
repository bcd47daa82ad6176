#pragma once

#include "Commands/CommandBase.h"
#include "Game/Core/MiniGameType.h"
#include "engine/async/Task.h"

namespace parlor {

class BoosterConfig;

// Opens "BuyBoosterPopUp" for a booster; ResultTask answers true once the pack was bought and
// false when the popup closed any other way, also when it could not open. A booster without a
// price (no cost trait) is never offered: nothing opens and the answer is false.
class BuyBoosterPopUpCommand final : public CommandBase {
public:
    BuyBoosterPopUpCommand(ContextBase& context, MiniGameType miniGameType, const BoosterConfig& boosterConfig)
        : CommandBase(&context), _miniGameType(miniGameType), _boosterConfig(&boosterConfig) {}

    engine::Task<bool> ResultTask() const { return _completionSource.GetTask(); }

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    MiniGameType _miniGameType;
    const BoosterConfig* _boosterConfig;
    engine::TaskCompletionSource<bool> _completionSource;
};

}  // namespace parlor
