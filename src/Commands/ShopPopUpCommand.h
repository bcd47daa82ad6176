#pragma once

#include <functional>

#include "Commands/CommandBase.h"

namespace parlor {

// Opens "ShopPopUp"; the callback runs once the popup has been closed with its close button and
// its close has completed.
class ShopPopUpCommand final : public CommandBase {
public:
    ShopPopUpCommand(ContextBase& context, std::function<void()> callback) : CommandBase(&context), _callback(std::move(callback)) {}

protected:
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    std::function<void()> _callback;
};

}  // namespace parlor
