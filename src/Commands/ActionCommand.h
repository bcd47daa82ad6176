#pragma once

#include <functional>
#include <utility>

#include "Commands/ICommand.h"

namespace parlor {

// A UI-flow command that runs a plain action at once; without an action it refuses and does
// nothing.
class ActionCommand final : public ICommand {
public:
    explicit ActionCommand(std::function<void()> action) : _action(std::move(action)) {}

    bool CanExecute() override { return static_cast<bool>(_action); }
    engine::Task<void> ExecuteAsync() override;

private:
    std::function<void()> _action;
};

}  // namespace parlor
