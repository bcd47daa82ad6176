/*
 * Runs the action synchronously, so the returned task is already complete.
 */
#include "Commands/ActionCommand.h"

namespace parlor {

engine::Task<void> ActionCommand::ExecuteAsync() {
    if (_action) _action();
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
