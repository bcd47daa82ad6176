#pragma once

#include <exception>
#include <string>

namespace parlor {

// Rich-text form of an exception chain for the engine console.
class EngineLogFormatter {
public:
    // For the exception and then each nested one (std::throw_with_nested): a red header with the
    // class name and the message in bold, the nested text, and a red closing line; so the
    // innermost closing line comes first. Appends to `builder` when given and returns its text.
    static std::string FormatNestedException(const std::exception& exception, std::string* builder = nullptr);
};

}  // namespace parlor
