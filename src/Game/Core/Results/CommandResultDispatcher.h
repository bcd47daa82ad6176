#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Game/Core/Results/CommandResultHandler.h"
#include "Game/Core/Results/ICommandResultHandler.h"

namespace parlor {

// A widget's table of reactions to executed commands: one handler per exact result type. A
// handler registered for a base type is not called for results of derived types.
class CommandResultDispatcher {
public:
    // A later handler for the same type replaces the earlier one; null is ignored.
    void Register(std::shared_ptr<ICommandResultHandler> handler);
    template <class T>
    void Register(typename CommandResultHandler<T>::Callback callback) {
        Register(std::make_shared<CommandResultHandler<T>>(std::move(callback)));
    }

    // Results of types without a handler are ignored.
    void Dispatch(const VTCommand<>::Result& result, const CommandContext& context) const;

    bool HasHandler(std::type_index type) const { return _handlers.contains(type); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<ICommandResultHandler>> _handlers;
};

}  // namespace parlor
