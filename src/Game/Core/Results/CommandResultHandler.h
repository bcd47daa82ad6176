/*
 * Adapts a plain callback to the handler interface: the type index says which results it wants,
 * and a cast recovers the typed result before the callback runs.
 */
#pragma once

#include <functional>
#include <typeindex>
#include <utility>

#include "Game/Core/Results/ICommandResultHandler.h"

namespace parlor {

// A handler that hands results of type T to a callback.
template <class T>
class CommandResultHandler : public ICommandResultHandler {
public:
    using Callback = std::function<void(const T&, const CommandContext&)>;

    explicit CommandResultHandler(Callback handler) : _handler(std::move(handler)) {}

    std::type_index ResultType() const override { return typeid(T); }
    void Handle(const VTCommand<>::Result& result, const CommandContext& context) override {
        // Calling an empty std::function would throw std::bad_function_call.
        if (!_handler) return;
        // The cast also accepts types derived from T; a result of any other type is dropped
        // silently.
        if (auto* typed = dynamic_cast<const T*>(&result)) _handler(*typed, context);
    }

private:
    Callback _handler;
};

}  // namespace parlor
