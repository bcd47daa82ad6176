#pragma once

#include <memory>
#include <vector>

#include "Framework/Vantor/Commands/VTCommand.h"

namespace parlor {

// Where a command stood in its chain, given to each of its listeners.
struct CommandContext {
    using ResultList = std::vector<std::shared_ptr<const VTCommand<>::Result>>;

    // The command that executed this one; null for the outermost command.
    VTCommand<>* Parent = nullptr;
    // The results of the commands above this one, nearest first.
    ResultList AncestorResults;
    // The results of every command this one executed, directly or not, in the order they finished.
    ResultList DescendentResults;

    // The first of DescendentResults of type R; null when there is none.
    template <class R>
    const R* FirstDescendentResult() const {
        for (const auto& result : DescendentResults)
            if (auto* typed = dynamic_cast<const R*>(result.get())) return typed;
        return nullptr;
    }
};

}  // namespace parlor
