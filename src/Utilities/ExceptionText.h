#pragma once

#include <exception>
#include <string>

namespace parlor {

// An exception as reports print it: its class name without namespaces, ": " and its message.
std::string ExceptionText(const std::exception& exception);
// The same for a captured exception; "Unknown exception" for one that is not a std::exception,
// the empty string for none.
std::string ExceptionText(const std::exception_ptr& exception);
// The message alone, as reasons quote it: what() of a std::exception, "Unknown exception" for
// anything else, the empty string for none.
std::string ExceptionMessage(const std::exception_ptr& exception);

}  // namespace parlor
