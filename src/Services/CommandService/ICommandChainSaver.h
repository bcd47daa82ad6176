#pragma once

#include "Framework/Vantor/Commands/VTCommand.h"

namespace parlor {

// What writes the persistent state after a chain of commands: the command service calls it once
// per outermost command, after that chain's listeners and before any queued execution runs.
class ICommandChainSaver {
public:
    virtual ~ICommandChainSaver() = default;
    virtual void SaveAfterChain(const VTCommand<>& outermostCommand) = 0;
};

}  // namespace parlor
