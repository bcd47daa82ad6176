#pragma once

#include <functional>
#include <utility>

#include "Commands/ICommand.h"

namespace parlor {

// A UI-flow command that runs an awaitable function; it can always execute.
class AsyncCommand final : public ICommand {
public:
    explicit AsyncCommand(std::function<engine::Task<void>()> function) : _function(std::move(function)) {}

    // The function's task; a completed one without a function.
    engine::Task<void> ExecuteAsync() override;
    bool CanExecute() override { return true; }

private:
    std::function<engine::Task<void>()> _function;
};

}  // namespace parlor
