#pragma once

#include "Services/CommandService/CommandContext.h"

namespace parlor::triplematch {

struct TRMCommandResults {
    // The first result of type R among a chain's descendant results; null when there is none.
    template <class R>
    static const R* First(const CommandContext& context) {
        for (const auto& result : context.DescendentResults)
            if (auto* typed = dynamic_cast<const R*>(result.get())) return typed;
        return nullptr;
    }
};

}  // namespace parlor::triplematch
