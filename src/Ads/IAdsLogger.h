/*
 * Log sink of the ad stack; messages are views, so keeping one means copying it.
 */
#pragma once

#include <string_view>

namespace parlor {

class IAdsLogger {
public:
    virtual ~IAdsLogger() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

}  // namespace parlor
