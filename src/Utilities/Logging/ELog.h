#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Console.h"

namespace parlor {

// Straight to the engine console: no level filter, no category, no formatting. Release code
// reports run-time problems through LogError and LogException, usually with a bracketed class
// tag in front of the message ("[GlobalContext] ..."). Log and LogWarning exist only in builds
// with PARLOR_DEV_BUILD_LOGS; call them through PARLOR_ELOG / PARLOR_ELOG_WARNING so that other
// builds drop the call and its arguments.
class ELog {
public:
#ifdef PARLOR_DEV_BUILD_LOGS
    static void Log(std::string_view message) { engine::Console::Log(message); }
    static void LogWarning(std::string_view message) { engine::Console::LogWarning(message); }
#endif
    static void LogError(std::string_view message) { engine::Console::LogError(message); }
    // One exception entry: the exception's class name, ": " and its message.
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);
};

}  // namespace parlor

#ifdef PARLOR_DEV_BUILD_LOGS
#define PARLOR_ELOG(message) ::parlor::ELog::Log(message)
#define PARLOR_ELOG_WARNING(message) ::parlor::ELog::LogWarning(message)
#else
#define PARLOR_ELOG(message) ((void)0)
#define PARLOR_ELOG_WARNING(message) ((void)0)
#endif
