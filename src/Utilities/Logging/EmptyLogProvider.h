#pragma once

#include "Utilities/Logging/ILogProvider.h"

namespace parlor {

// Receives nothing: a placeholder that keeps the fallback provider out.
class EmptyLogProvider final : public ILogProvider {
public:
    parlor::LogLevel LogLevel() const override { return parlor::LogLevel::Disabled; }
};

}  // namespace parlor
