/*
 * Hands back the function's own task, so its completion reaches the caller.
 */
#include "Commands/AsyncCommand.h"

namespace parlor {

engine::Task<void> AsyncCommand::ExecuteAsync() {
    if (!_function) return engine::Task<void>::CompletedTask();
    return _function();
}

}  // namespace parlor
