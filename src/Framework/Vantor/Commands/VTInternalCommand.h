#pragma once

#include "Framework/Vantor/Commands/VTCommand.h"

namespace parlor {

// A command that only other commands execute.
template <class TParams, class TStatus = void, class TResult = void>
class VTInternalCommand : public VTCommand<TParams, TStatus, TResult> {
public:
    using VTCommand<TParams, TStatus, TResult>::VTCommand;
};

}  // namespace parlor
