#pragma once

#include <typeindex>

#include "Game/Core/Results/ICommandResultHandler.h"

namespace parlor {

// Base of a game's named handlers for results of type T.
template <class T>
class CommandResultHandlerBase : public ICommandResultHandler {
public:
    std::type_index ResultType() const override { return typeid(T); }
    // Anything that is not a T is left alone.
    void Handle(const VTCommand<>::Result& result, const CommandContext& context) override {
        if (auto* typed = dynamic_cast<const T*>(&result)) HandleInternal(*typed, context);
    }

protected:
    virtual void HandleInternal(const T& result, const CommandContext& context) = 0;
};

}  // namespace parlor
