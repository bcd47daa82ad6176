#pragma once

#include <string>

namespace parlor {

// The status of any command, for code that holds one without knowing its command.
class IVTCommandStatus {
public:
    virtual ~IVTCommandStatus() = default;
    // Why the command refuses; empty for a command that may run.
    virtual const std::string& GetReasonMessage() const = 0;
};

}  // namespace parlor
