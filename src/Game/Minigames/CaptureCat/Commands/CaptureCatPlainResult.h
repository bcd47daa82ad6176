#pragma once

#include "Framework/Vantor/Commands/VTCommand.h"

namespace parlor::capturecat {

// The result of a capture-cat command without parameters of its own; each such command derives a
// type of its own from it, so that a listener tells the results of one chain apart.
struct CaptureCatPlainResult : VTCommandResult<VTCommand<>::Params> {};

}  // namespace parlor::capturecat
