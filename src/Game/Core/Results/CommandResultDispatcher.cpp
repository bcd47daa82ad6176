#include "Game/Core/Results/CommandResultDispatcher.h"

namespace parlor {

void CommandResultDispatcher::Register(std::shared_ptr<ICommandResultHandler> handler) {
    if (!handler) return;
    const std::type_index type = handler->ResultType();
    _handlers.insert_or_assign(type, std::move(handler));
}

void CommandResultDispatcher::Dispatch(const VTCommand<>::Result& result, const CommandContext& context) const {
    auto found = _handlers.find(typeid(result));
    if (found == _handlers.end()) return;
    // Hold the handler: it may register a replacement for its own type while it runs.
    std::shared_ptr<ICommandResultHandler> handler = found->second;
    handler->Handle(result, context);
}

}  // namespace parlor
