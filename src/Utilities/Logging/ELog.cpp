/*
 * Turns exceptions into text for the engine console.
 */
#include "Utilities/Logging/ELog.h"

#include "Utilities/ExceptionText.h"

namespace parlor {

void ELog::LogException(const std::exception& exception) { engine::Console::LogException(ExceptionText(exception)); }

void ELog::LogException(std::exception_ptr exception) {
    // A null pointer carries no exception to describe, so nothing is written.
    if (exception) engine::Console::LogException(ExceptionText(exception));
}

}  // namespace parlor
