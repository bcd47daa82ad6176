#pragma once

#include "engine/async/Task.h"

namespace parlor {

// A UI-flow command: what a button or a flow step runs.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual engine::Task<void> ExecuteAsync() = 0;
    virtual bool CanExecute() = 0;
};

}  // namespace parlor
