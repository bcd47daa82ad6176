#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Commands/ICommand.h"

namespace parlor {

// Runs its commands one after another, each once the one before has completed. It can execute
// when every child can (an empty one can); executing does not ask the children again. A child that
// faults stops the sequence and faults the composite.
class CompositeCommand final : public ICommand {
public:
    explicit CompositeCommand(std::vector<std::shared_ptr<ICommand>> commands) : _commands(std::move(commands)) {}

    bool CanExecute() override;
    engine::Task<void> ExecuteAsync() override;

private:
    std::vector<std::shared_ptr<ICommand>> _commands;
};

}  // namespace parlor
