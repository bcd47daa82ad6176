#pragma once

#include "Utilities/Logging/LogLevel.h"

namespace parlor {

class ILogProvider {
public:
    virtual ~ILogProvider() = default;
    // The provider's threshold.
    virtual parlor::LogLevel LogLevel() const = 0;
};

}  // namespace parlor
