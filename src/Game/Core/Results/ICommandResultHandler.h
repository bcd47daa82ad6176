#pragma once

#include <typeindex>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Services/CommandService/CommandContext.h"

namespace parlor {

// One reaction of a board widget to an executed command, chosen by the result's exact type.
class ICommandResultHandler {
public:
    virtual ~ICommandResultHandler() = default;
    virtual std::type_index ResultType() const = 0;
    virtual void Handle(const VTCommand<>::Result& result, const CommandContext& context) = 0;
};

}  // namespace parlor
